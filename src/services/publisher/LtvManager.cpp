/*
 * Holds the player's revenue totals in memory and mirrors them in the store. The constructor loads
 * them, and each update changes the field, stores it and flushes at once. Only advert revenue goes
 * on to the attribution events.
 */
#include "services/publisher/LtvManager.h"

#include "engine/core/Static.h"
#include "engine/store/Store.h"
#include "services/publisher/BrevandEventUtils.h"

namespace OlvendSDK {

using namespace engine;

namespace {

constexpr std::string_view RevenueKey = "LtvManagerltv_storage_key";
constexpr std::string_view IapRevenueKey = "LtvManageriap_ltv_storage_key";
constexpr std::string_view ConversionValueKey = "LtvManagercv_history";

}  // namespace

LtvManager& LtvManager::GetInstance() {
    static Static<LtvManager> instance;
    return *instance;
}

LtvManager::LtvManager()
    : LifeTimeRevenue(Store::GetFloat(RevenueKey)),
      IapLifetimeRevenue(Store::GetFloat(IapRevenueKey)),
      ConversionValue(Store::GetInt(ConversionValueKey, -1)),
      IsBuyer(IapLifetimeRevenue > 0) {}

void LtvManager::UpdateRevenue(float rev) {
    LifeTimeRevenue += rev;
    Store::SetFloat(RevenueKey, LifeTimeRevenue);
    Store::Flush();
    // Comes after the save, so the events find the new total stored; it is given this advert's
    // amount, not the total.
    BrevandEventUtils::GetInstance().SendRevenueEvents(rev);
    BrevandEventUtils::GetInstance().CheckDynamicEvents();
}

void LtvManager::UpdateIAPRevenue(float rev) {
    IsBuyer = true;
    IapLifetimeRevenue += rev;
    Store::SetFloat(IapRevenueKey, IapLifetimeRevenue);
    Store::Flush();
}

void LtvManager::UpdateConversionValue(int conversionValue) {
    ConversionValue = conversionValue;
    Store::SetInt(ConversionValueKey, conversionValue);
    Store::Flush();
}

}  // namespace OlvendSDK
