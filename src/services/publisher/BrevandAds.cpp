#include "services/publisher/BrevandAds.h"

#include "engine/core/Log.h"
#include "services/publisher/LtvManager.h"

namespace OlvendSDK {

void BrevandAdsLoad::FirstSceneLoading() {
    if (const engine::Ref<OlvendCore> core = OlvendCore::Instance()) {
        core->AddAdapters(std::make_shared<BrevandOlvendManager>());
    } else {
        engine::Log::Warning("BrevandAds failed to load due to uninitialized OlvendCore. Check scene loading order.");
    }
}

}  // namespace OlvendSDK
