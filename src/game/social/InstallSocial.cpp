#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/social/SocialManager.h"

namespace vintral {

/// The social manager outlives the scenes: it is made in the first, and starts the social client there.
void InstallSocial(Node& root) {
    if (SocialManager::IsInstanceNull()) root.AddChild("SocialManager").Add<SocialManager>();
}

namespace {

[[maybe_unused]] const bool installed = GameSceneInstallers().Add("Social", InstallSocial);

}  // namespace
}  // namespace vintral
