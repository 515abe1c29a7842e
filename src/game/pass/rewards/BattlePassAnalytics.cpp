/*
 * Turns the pass's milestones into analytics events. Each public function fills a local parameter
 * set with its own values, adds the pass and cycle numbers through a shared helper, and hands it
 * to Send, which attaches the player's level. Values are read from the pass at the moment of the
 * call, so a caller that changes the pass has to mind whether it reports before or after.
 */
#include "game/pass/rewards/BattlePassAnalytics.h"

#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/pass/model/BattlePass.h"
#include "game/pass/save/BattlePassSaveSystem.h"

namespace vintral::BattlePassAnalytics {
namespace {

using OlvendSDK::Params;

// The saved level is reported one higher, so a stored 0 is sent as level 1.
void Send(std::string_view name, const Params& parameters) {
    AnalyticsManager::Event(name, PlayerData::Level.Get() + 1, parameters);
}

/// The device's short date, month first.
std::string ShortDate(engine::DateTime date) {
    // The local day can differ from the UTC one: 02:00 UTC on 1 May becomes 4/30 on a device five
    // hours behind. Days and months are not padded with zeros.
    const engine::DateTime local = date.ToLocal();
    return fmt::format("{0}/{1}/{2}", local.Month(), local.Day(), local.Year());
}

// Adds to the caller's set in place and returns it for chaining. A non-const reference cannot bind
// to a temporary, so callers keep their parameters in a named variable.
Params& Pass(Params& parameters, const BattlePass& bp) {
    return parameters.Set("battle_pass_no", bp.Number).Set("cycle_no", bp.CycleNumber);
}

Params& Dates(Params& parameters, const BattlePass& bp) {
    return parameters.Set("battle_pass_start_date", ShortDate(bp.StartDate))
        .Set("battle_pass_finish_date", ShortDate(bp.EndDate));
}

// Sent as 1 or 0, reflecting the premium state at the time of the event.
int GoldenTicket(const BattlePass& bp) {
    return bp.IsPremium ? 1 : 0;
}

}  // namespace

void RewardClaimed(const BattlePass& bp, const BattlePassTier& tier, bool isPremium) {
    Params parameters = Params::New().Set("reward_type", isPremium ? "premium" : "free").Set("tier", tier.TierLevel);
    Send("battle_pass_reward_claimed", Pass(parameters, bp));
}

void TierUnlocked(const BattlePass& bp, const BattlePassTier& tier) {
    Params parameters = Params::New().Set("tier", tier.TierLevel);
    Send("battle_pass_tier_unlocked", Pass(parameters, bp).Set("golden_ticket_activated", GoldenTicket(bp)));
}

void PassActivated(const BattlePass& bp) {
    Params parameters = Params::New();
    // A pass that has just started has no tier reached yet, so the tier is a fixed 0.
    Dates(parameters, bp).Set("tier", 0);
    Send("battle_pass_activated", Pass(parameters, bp).Set("total_steps", bp.LastTierLevel()));
}

void BonusBankFilled(const BattlePass& bp) {
    // The bank fills with points earned past the last stage, so the tier reported is the pass's
    // last one.
    Params parameters = Params::New().Set("tier", bp.LastTierLevel());
    Send("battle_pass_bank_completed", Pass(parameters, bp).Set("golden_ticket_activated", GoldenTicket(bp)));
}

void PremiumActivated(const BattlePass& bp, const std::string& source) {
    // A save system of its own reads the record as it was last written.
    BattlePassSaveSystem saves;
    Params parameters = Params::New();
    // The answer about the previous pass goes out as the text "True" or "False", unlike the
    // numeric premium flag of other events. The tier is the last one unlocked, while the total
    // below is the last one the pass has.
    Dates(parameters, bp)
        .Set("consecutive_battle_pass_purchase", saves.WasPremiumPurchasedOnPrevious(bp) ? "True" : "False")
        .Set("source", source)
        .Set("tier", bp.LastUnlockedTier());
    Send("battle_pass_golden_ticket_activated", Pass(parameters, bp).Set("total_steps", bp.LastTierLevel()));
}

void PassEnded(const BattlePass& bp) {
    // Reports how far the player got, not how long the pass was.
    Params parameters = Params::New().Set("tier", bp.LastUnlockedTier());
    Send("battle_pass_deactivated", Pass(parameters, bp));
}

void BonusBankClaimed(const BattlePass& bp) {
    Params parameters = Params::New().Set("tier", bp.LastTierLevel());
    // The amount comes straight from the pass, so this has to be called before its bank coins are
    // reset.
    Pass(parameters, bp).Set("golden_ticket_activated", GoldenTicket(bp)).Set("amount", bp.BankCoins);
    Send("battlepass_bank_claimed", parameters);
}

}  // namespace vintral::BattlePassAnalytics
