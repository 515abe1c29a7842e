#include "game/foundation/config/InstallConfiguration.h"

#include "game/foundation/config/LocalRemoteManager.h"
#include "game/foundation/config/RemoteManager.h"

namespace vintral {

void InstallConfiguration(Node& root) {
    const BuildScope together;
    root.AddChild("RemoteManager").Add<RemoteManager>();
    root.AddChild("LocalRemoteManager").Add<LocalRemoteManager>();
}

}  // namespace vintral
