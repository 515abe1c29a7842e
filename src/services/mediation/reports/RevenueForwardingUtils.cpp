/*
 * Adds up advert revenue and forwards it as one purchase when the pending sum reaches the
 * threshold. The first lump must be reached on the install day, and later ones may come on any day
 * at a smaller or larger step set by the percentage. UpdateRevenue drives it all: add, decide, try
 * to forward, then save. Sums and flags live in Store, so progress carries over between runs.
 */
#include "services/mediation/reports/RevenueForwardingUtils.h"

#include "engine/core/Parse.h"
#include "engine/store/Store.h"
#include "services/mediation/Common.h"

namespace BrevandGames::Utils {
namespace {

constexpr std::string_view LifeTimeRevenueKey = "ltv_storage_key";
constexpr std::string_view RevenueToSendKey = "revenue_to_send_key";
constexpr std::string_view LockKey = "revenue_forwarding_lock_key";
constexpr std::string_view FirstForwardKey = "first_forward_key";

// A missing key or text that does not parse as a bool counts as false.
bool ReadFlag(std::string_view key) {
    return ParseBool(Store::GetString(key, "false")).value_or(false);
}

// Without a core the answer is no, so the first lump cannot be unlocked then.
bool IsFirstDay() {
    const Ref<OlvendCore> core = OlvendCore::Instance();
    return core && core->DaysSinceInstall() < 1;
}

}  // namespace

RevenueForwardingUtils& RevenueForwardingUtils::GetInstance(double threshold, int frequencyPercentage) {
    static Static<std::optional<RevenueForwardingUtils>> instance;
    if (!*instance) instance->emplace(threshold, frequencyPercentage);
    return instance->value();
}

RevenueForwardingUtils::RevenueForwardingUtils(double threshold, int frequencyPercentage)
    : _threshold(threshold),
      _frequency(frequencyPercentage * threshold / 100),
      _revenueToSend(Store::GetFloat(RevenueToSendKey)),
      _lifeTimeRevenue(Store::GetFloat(LifeTimeRevenueKey)),
      _isRevenueForwardingUnlocked(ReadFlag(LockKey)),
      _firstForwarding(ReadFlag(FirstForwardKey)) {
    // A player who has already had a forwarding in an earlier run goes straight to the later step.
    if (_firstForwarding) _threshold = _frequency;
    LogTag{"RevenueForwardingUtils"}("_isRevenueForwardingUnlocked value = {}", _isRevenueForwardingUnlocked);
}

void RevenueForwardingUtils::UpdateRevenue(const AdInfo& details) {
    _lifeTimeRevenue += details.revenue;
    _revenueToSend += details.revenue;
    // With a threshold of 10 on the first day, 9.5 pending plus 0.6 makes 10.1 and unlocks. The
    // flag is worked out anew on each call.
    SetUnlocked((IsFirstDay() || _firstForwarding) && _revenueToSend >= _threshold);
    TryForward();

    // Saving comes after TryForward so that the stored sum is the one left over. Saved earlier, a
    // forwarded amount could be loaded and sent again in the next run.
    Store::SetFloat(LifeTimeRevenueKey, static_cast<float>(_lifeTimeRevenue));
    Store::SetFloat(RevenueToSendKey, static_cast<float>(_revenueToSend));
    Store::Flush();
}

void RevenueForwardingUtils::SetUnlocked(bool isUnlocked) {
    _isRevenueForwardingUnlocked = isUnlocked;
    Store::SetString(LockKey, isUnlocked ? "True" : "False");
}

void RevenueForwardingUtils::TryForward() {
    const Ref<OlvendCore> core = OlvendCore::Instance();
    // With no core the pending sum is kept, and a later update can still forward it.
    if (!_isRevenueForwardingUnlocked || !core) return;

    if (core->socialAdapter) core->socialAdapter->LogPurchase(static_cast<float>(_revenueToSend), Currency);
    Olvend::Event("revenue_forwarding", CurrentLevel().level,
                  Params::New()
                      .Set("lifetime_revenue", _lifeTimeRevenue)
                      .Set("revenue_to_send", _revenueToSend)
                      .Set("frequency", _frequency)
                      .Set("threshold", _threshold));
    // The reset must follow the purchase and the event, which both use the full sum. The event
    // also reports the threshold that was reached, before it changes here.
    _revenueToSend = 0;
    _firstForwarding = true;
    _threshold = _frequency;
    Store::SetString(FirstForwardKey, "True");
    SetUnlocked(false);
}

}  // namespace BrevandGames::Utils
