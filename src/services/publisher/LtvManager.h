#pragma once

#include "services/publisher/OlvendCore.h"

namespace OlvendSDK {

/// What the player has brought in so far, in US dollars. The Update functions save; writing a field does not.
class LtvManager {
public:
    static LtvManager& GetInstance();
    LtvManager();

    /// An advert's revenue. It may reach a milestone event.
    void UpdateRevenue(float rev);
    void UpdateIAPRevenue(float rev);
    void UpdateConversionValue(int conversionValue);

    /// From adverts.
    float LifeTimeRevenue;
    float IapLifetimeRevenue;
    /// -1 when none has been recorded.
    int ConversionValue;
    bool IsBuyer;
};

/// Passes on to LtvManager the revenue that the SDK hears of.
class BrevandOlvendManager final : public IOlvendAdapter {
public:
    void LogLtv(float rev) override { LtvManager::GetInstance().UpdateRevenue(rev); }
    void LogIapLtv(float rev) override { LtvManager::GetInstance().UpdateIAPRevenue(rev); }
};

}  // namespace OlvendSDK
