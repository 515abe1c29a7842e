#pragma once

#include "game/ads/AdsManager.h"
#include "game/ads/NoAdsManager.h"
#include "game/foundation/Singleton.h"

namespace vintral {

/// Where the rest of the game finds the scene's two advert managers.
class AdsSystem final : public Singleton<AdsSystem> {
public:
    Ref<NoAdsManager> noAdsManager;
    Ref<AdsManager> adsManager;
};

}  // namespace vintral
