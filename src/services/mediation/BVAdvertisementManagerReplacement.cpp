// An interstitial in place of a rewarded advert: when it pays better, or when no rewarded advert has filled.

#include <utility>

#include "services/mediation/BVAdvertisementManager.h"
#include "services/mediation/Common.h"

namespace BrevandGames::Advertisements {
namespace {

// Covers the case where a rewarded advert is ready but an interstitial pays more. Off unless
// remote config turns it on, and independent of the no-fill switch below.
bool ReplacesForEcpm() {
    return Remote().GetBool("pallux_rewarded_replacement_enabled", false);
}

bool ReplacesForNoFill() {
    return Remote().GetBool("pallux_rewarded_replacement_no_fill_enabled", false);
}

}  // namespace

// Covers only the no-fill case: a ready rewarded unit makes this false. The guard it calls may
// report a block, so asking is not free of effects.
bool BVAdvertisementManager::IsNoFillReplacementAvailable() {
    if (!ReplacesForNoFill() || SelectRewardedUnitToShow()) return false;
    const std::optional<Text> id = SelectInterstitialUnitToShow();
    return id && PassesNoFillEcpmGuard(*id);
}

// Only the unit that an ordinary show would pick is considered. If it is not eligible, no other
// interstitial is tried and the rewarded advert goes ahead.
std::optional<std::string> BVAdvertisementManager::GetRewardedReplacementInterstitialUnit() {
    const std::optional<Text> id = SelectInterstitialUnitToShow();
    return id && IsInterstitialUnitEligibleForReplacement(*id) ? id : std::nullopt;
}

// Without a ready rewarded unit, the no-fill switch and the guard decide. With one, the prices of
// the two loaded adverts are compared, and the eCPM switch must be on.
bool BVAdvertisementManager::IsInterstitialUnitEligibleForReplacement(const Text& id) {
    const std::optional<Text> rewardedId = SelectRewardedUnitToShow();
    if (!rewardedId) {
        if (!ReplacesForNoFill() || !PassesNoFillEcpmGuard(id)) return false;
        logs::Replacement("No rewarded ready. Interstitial eligible as no-fill replacement, unit: {}", id);
        return true;
    }

    const double offered = _loadedEcpmByAdUnit[id];
    const double rewarded = _loadedEcpmByAdUnit[*rewardedId];
    const double multiplier = Remote().GetDouble("pallux_rewarded_replacement_ecpm_multiplier", 1.0);
    // Both prices must be above zero, so a missing price never wins. With a multiplier of 1.5 and
    // a rewarded eCPM of 10, the interstitial has to pay more than 15; exactly 15 keeps the
    // rewarded advert.
    const bool paysBetter = offered > 0 && rewarded > 0 && offered > multiplier * rewarded;
    if (!ReplacesForEcpm() || !paysBetter) return false;
    logs::Replacement("Replacement eligible. inter {:.2f} > rewarded {:.2f} x {:.2f}", offered, rewarded, multiplier);
    return true;
}

/// Keeps a reward from going for much less than rewarded adverts have lately paid.
bool BVAdvertisementManager::PassesNoFillEcpmGuard(const Text& id) {
    // The default of 0 makes the limit 0, so an advert with a positive eCPM passes.
    const double multiplier = Remote().GetDouble("pallux_rewarded_replacement_no_fill_ecpm_multiplier", 0);
    const double ecpm = _loadedEcpmByAdUnit[id];
    const double average = _recentEcpms.GetRecentRewardedEcpmAverage();
    // With a multiplier of 0.5 and a recent average of 12 the limit is 6: an eCPM of 6 is blocked
    // and 6.5 passes. An eCPM that is not valid is let through, and so is a low one once the
    // time-out is over.
    if (RecentEcpms::IsValid(ecpm) && ecpm <= multiplier * average && !HasNoFillGuardTimedOut()) {
        ReportNoFillGuardBlock(id, multiplier, average, ecpm);
        return false;
    }
    // Passing arms the report again, so the next block is reported.
    _noFillGuardBlockReported = false;
    return true;
}

// Counts from the last rewarded load or show, or from the SDK's start if there was none. With the
// default of 60, a presence at second 100 lifts the guard from second 160. A timeout below 1 turns
// the time limit off, and the guard then holds for as long as the price is too low.
bool BVAdvertisementManager::HasNoFillGuardTimedOut() const {
    const int timeout = Remote().GetInt("pallux_rewarded_replacement_no_fill_timeout_seconds", 60);
    return timeout >= 1 && Time::Real() - _lastRewardedPresenceAt >= timeout;
}

void BVAdvertisementManager::ReportNoFillGuardBlock(const Text& id, double multiplier, double average, double ecpm) {
    // Sets the flag and tests its old value in one step, so a run of blocks sends one event
    // however often availability is asked. A pass or a newly loaded rewarded advert clears it.
    if (std::exchange(_noFillGuardBlockReported, true)) return;
    logs::Replacement("No-fill replacement blocked by ecpm guard. inter {:.2f} <= rewarded avg {:.2f} x {:.2f}", ecpm,
                      average, multiplier);
    Olvend::Event("rw_replacement_no_fill_guard_blocked", Olvend::NoLevel,
                  Params::New()
                      .Set("ad_unit_id", id)
                      .Set("inter_ecpm", ecpm)
                      .Set("recent_rw_ecpm_avg", average)
                      .Set("guard_multiplier", multiplier)
                      .Set("drought_seconds", static_cast<int>(Time::Real() - _lastRewardedPresenceAt)));
}

// Expects showRewardedVideo to have recorded the tap already, because the placement is read from
// that record. The reason depends on whether a rewarded unit is ready at this moment.
void BVAdvertisementManager::ShowReplacement(const Text& id) {
    const BrevandRewardedAd& request = _brevandRewardedAd;
    // Both marks are set before the show, since the interstitial callbacks compare their unit id
    // with them.
    _replacementRequestedUnitId = id;
    _activeReplacementImpression = {.adUnitId = id,
                                    .adUuid = request.adUuid,
                                    .category = request.Category(),
                                    .source = request.Source(),
                                    .item = request.Item(),
                                    .reason = SelectRewardedUnitToShow() ? "ecpm" : "no_fill"};
    logs::Replacement("showRewardedVideo showing interstitial instead, unit: {}", id);
    _interstitials.Show(id);
}

// Stays true after the dismissal, until an ordinary interstitial show clears the record.
bool BVAdvertisementManager::IsActiveReplacement(const Text& id) const {
    return _activeReplacementImpression && _activeReplacementImpression->adUnitId == id;
}

void BVAdvertisementManager::MarkAsReplacement(Ilrd& ilrd) const {
    ilrd.isRewardedReplacement = true;
    if (_activeReplacementImpression) ilrd.replacementReason = _activeReplacementImpression->reason;
}

// An interstitial has no reward callback, so its dismissal counts as earning the reward.
// EarnReward must come before CheckReward, which would otherwise answer Skipped.
void BVAdvertisementManager::FinishReplacement(const AdInfo& info) {
    _replacementRequestedUnitId.reset();
    _interstitialRules.OnRewardedClosed();
    _brevandRewardedAd.RefreshAd();
    EarnReward(info);
    CheckReward();
    OnBrevandAdsRewardedVideoClosedEvent.Raise();
}

// Clears every mark of the replacement first, so the rewarded show that may follow is treated as
// an ordinary one.
void BVAdvertisementManager::FallbackToRewardedAfterReplacementFailure() {
    _replacementRequestedUnitId.reset();
    _activeReplacementImpression.reset();
    // The chain may have been asked for a pending show just before, in
    // OnInterstitialFailedToShowEvent. That must not compete with the rewarded advert.
    _interstitials.CancelPendingShow();

    const std::optional<Text> id = SelectRewardedUnitToShow();
    if (!id) {
        logs::Replacement("Replacement show failed. No rewarded ad to fall back to");
        return ReportReplacementRewardedFailure();
    }
    logs::Replacement("Replacement show failed. Falling back to rewarded, unit: {}", *id);
    // Starts the time afresh, so the display duration leaves out the failed attempt.
    _rewardedShowRequestedAt = DateTime::UtcNow();
    _rewarded.Show(*id);
}

// Ends the player's request with a Failed answer. The failure is noted before RefreshAd, so that
// it goes into the record of this request and not into the next one.
void BVAdvertisementManager::ReportReplacementRewardedFailure() {
    _rewardedShowRequestedAt.reset();
    _brevandRewardedAd.VideoFailedToPlay();
    _brevandRewardedAd.RefreshAd();
    Answer(BVRewardedAdResult::Failed);
    OnBrevandAdsRewardedVideoFailedToPlayEvent.Raise();
}

}  // namespace BrevandGames::Advertisements
