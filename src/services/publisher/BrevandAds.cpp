/*
 * Scales sizes to the window and signs the advert package up with the core, which must exist by
 * then: without it there is a warning and no second try.
 */
#include "services/publisher/BrevandAds.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Static.h"
#include "services/publisher/LtvManager.h"

namespace OlvendSDK {

namespace {

constexpr float ScreenWidthInDp = 360;
engine::Static<bool> hasController{false};

}  // namespace

void BrevandAdsAndroid::Init() {
    hasController = true;
}

float BrevandAdsAndroid::ConvertDpToPixel(float dp) {
    // Takes the window as 360 units wide, so at 1080 pixels a height of 50 becomes 150.
    return *hasController ? dp * static_cast<float>(engine::Screen::Size().x) / ScreenWidthInDp : 0;
}

void BrevandAdsLoad::FirstSceneLoading() {
    if (const engine::Ref<OlvendCore> core = OlvendCore::Instance()) {
        core->AddAdapters(std::make_shared<BrevandOlvendManager>());
    } else {
        engine::Log::Warning("BrevandAds failed to load due to uninitialized OlvendCore. Check scene loading order.");
    }
}

}  // namespace OlvendSDK
