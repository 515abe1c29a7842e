#include "game/devtools/footage/CreativeManager.h"
#include "game/foundation/config/LaunchMode.h"
#include "game/foundation/registry/GameSceneInstallers.h"

namespace vintral {
namespace {

/// Only the footage build has the overlay.
void InstallFootage(Node& root) {
    if (*LaunchMode::isFootage) CreativeManager::Build(root);
}

[[maybe_unused]] const bool installed = GameSceneInstallers().Add("Footage", InstallFootage);

}  // namespace
}  // namespace vintral
