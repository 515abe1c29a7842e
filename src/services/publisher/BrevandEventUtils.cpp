/*
 * Turns advert counts, revenue and remotely set rules into attribution events in the journal. The
 * counters and the marks of rules already sent are kept in Store, where the rules read the revenue
 * total that SendRevenueEvents adds up. Every event goes out through Send.
 */
#include "services/publisher/BrevandEventUtils.h"

#include "engine/core/Lists.h"
#include "engine/json/Record.h"
#include "engine/store/Store.h"
#include "services/publisher/Journal.h"
#include "services/publisher/MetaDataUtils.h"
#include "services/publisher/OlvendCore.h"
#include "services/publisher/RemoteConfig.h"

namespace OlvendSDK {

using namespace engine;

namespace {

constexpr std::string_view SessionInterstitialKey = "olvend_session_BV_Interstitial_watch_Counter";
constexpr std::string_view SessionRewardedKey = "olvend_session_BV_rewarded_watch_Counter";
constexpr std::string_view RevenueKey = "olvend_ad_revenue";

constexpr std::array AdvertMilestones{10, 25, 50};
constexpr std::array RevenueMilestonesDescending{10, 5, 2, 1};

// A rule is met only when all its thresholds are reached at once.
struct EventRule {
    std::string token;
    int level = 0;
    int interstitials = 0;
    int rewarded = 0;
    int secondsPlayed = 0;
    float revenue = 0;
    JSON_MEMBERS(token, level, interstitials, rewarded, secondsPlayed, revenue)

    bool IsMet() const {
        const MetaDataUtils player = MetaDataUtils::GetInstance();
        const Ref<OlvendCore> core = OlvendCore::Instance();
        // Time is cut to whole seconds, so 59,999 ms does not meet 60. Without a core it counts as
        // 0.
        return player.GetCurrentLevel() >= level && player.GetTotalInterstitialCount() >= interstitials &&
               player.GetTotalRewardedCount() >= rewarded && (core ? core->TimeSpend() / 1000 : 0) >= secondsPlayed &&
               Store::GetFloat(RevenueKey) >= revenue;
    }
};

void CountAdvert(std::string_view kind, std::string_view totalKey, std::string_view sessionKey) {
    // Read before this advert is added, so "interstitial_10" goes out when ten are already stored.
    const int total = Store::GetInt(totalKey);
    if (Contains(AdvertMilestones, total)) BrevandEventUtils::Send(fmt::format("{}_{}", kind, total));
    MetaDataUtils::Count(totalKey);
    MetaDataUtils::Count(sessionKey);
}

}  // namespace

void BrevandEventUtils::SendInterstitialEvents() const {
    CountAdvert("interstitial", MetaDataUtils::InterstitialCountKey, SessionInterstitialKey);
}

void BrevandEventUtils::SendRewardedEvents() const {
    CountAdvert("rewarded", MetaDataUtils::RewardedCountKey, SessionRewardedKey);
}

void BrevandEventUtils::SendRevenueEvents(float revenue) const {
    Store::SetFloat(RevenueKey, Store::GetFloat(RevenueKey) + revenue);
    // Compares the amount of this call, not the stored total. Going down from the largest sends
    // one event at most: 6 sends just "revenue_5".
    for (const int milestone : RevenueMilestonesDescending) {
        if (revenue >= static_cast<float>(milestone)) return Send(fmt::format("revenue_{}", milestone));
    }
}

void BrevandEventUtils::CheckDynamicEvents() const {
    using Rules = std::vector<EventRule>;
    // Rules that cannot be parsed count as no rules.
    const Rules rules =
        TryFromJson<Rules>(RemoteConfig::GetInstance().Get("dynamic_event_rules", {})).value_or(Rules{});
    for (const EventRule& rule : rules) {
        // The mark goes by token, so of two rules with the same token only the first one met is
        // sent.
        const std::string sentKey = "olvend_dynamic_event_" + rule.token;
        if (Store::Has(sentKey) || !rule.IsMet()) continue;
        Store::SetInt(sentKey, 1);
        Send(rule.token);
    }
}

void BrevandEventUtils::ResetSessionCounters() const {
    // Only the session counts go; the totals behind the milestones and rules stay.
    Store::Delete(SessionInterstitialKey);
    Store::Delete(SessionRewardedKey);
}

// Takes the details by value, so adding the event's name leaves the caller's object alone.
void BrevandEventUtils::Send(std::string_view eventToken, Json details) {
    Journal::Append(Journal::Kind::Attribution, details.Set("event", eventToken));
}

}  // namespace OlvendSDK
