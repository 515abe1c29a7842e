#include "game/foundation/startup/InstallStartup.h"

#include "game/foundation/startup/GameManager.h"
#include "game/foundation/startup/LoadingManager.h"

namespace vintral {

void BuildLoadingScene(Node& root) {
    root.AddChild("LoadingManager").Add<LoadingManager>();
}

void InstallStartup(Node& root) {
    root.AddChild("GameManager").Add<GameManager>();
}

}  // namespace vintral
