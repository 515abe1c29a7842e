/*
 * Registers an installer that gives the scene root one child node for each configuration hub and
 * one for the diagnostics starter.
 */
#include "game/foundation/config/InstallConfiguration.h"

#include "game/foundation/config/LocalRemoteManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/debug/Diagnostics.h"
#include "game/foundation/registry/GameSceneInstallers.h"

namespace vintral {

void InstallConfiguration(Node& root) {
    const BuildScope together;
    root.AddChild("RemoteManager").Add<RemoteManager>();
    root.AddChild("LocalRemoteManager").Add<LocalRemoteManager>();
    root.AddChild("DiagnosticsStart").Add<DiagnosticsStart>();
}

// The initializer is there for its side effect: Add runs during static initialization, without an
// explicit call.
[[maybe_unused]] const bool installed = GameSceneInstallers().Add("Configuration", InstallConfiguration);

}  // namespace vintral
