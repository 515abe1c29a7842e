#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/profile/InstallProfileScreens.h"
#include "game/profile/PlayerInGameStatsManager.h"
#include "game/profile/PlayerProfile.h"

namespace vintral {

/// The profile and the figures outlive the scenes: each is made in the first.
void InstallProfile(Node& root) {
    if (PlayerInGameStatsManager::IsInstanceNull()) {
        root.AddChild("PlayerInGameStatsManager").Add<PlayerInGameStatsManager>();
    }
    if (PlayerProfile::IsInstanceNull()) root.AddChild("PlayerProfile").Add<PlayerProfile>();
    InstallProfileScreens(root);
}

namespace {

[[maybe_unused]] const bool installed = GameSceneInstallers().Add("Profile", InstallProfile);

}  // namespace
}  // namespace vintral
