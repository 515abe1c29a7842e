/*
 * Puts AdsSystem and its two managers on one node when the game scene is installed.
 */
#include "game/ads/InstallAds.h"

#include "game/ads/AdsSystem.h"
#include "game/foundation/registry/GameSceneInstallers.h"

namespace vintral {

void InstallAds(Node& root) {
    Assemble<AdsSystem>(root, "AdsSystem", [](AdsSystem& system, Node& node) {
        system.noAdsManager = node.Add<NoAdsManager>();
        system.adsManager = node.Add<AdsManager>();
    });
}

// Initialising this constant is what registers the installer.
[[maybe_unused]] const bool installed = GameSceneInstallers().Add("Ads", InstallAds);

}  // namespace vintral
