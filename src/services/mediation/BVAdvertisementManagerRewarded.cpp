/*
 * Runs the rewarded side of the mediation manager, from the availability check through the show to
 * the reward and the refill. showRewardedVideo records the tap and then shows either an
 * interstitial replacement or a rewarded unit from the chain, the tiers or the default.
 * _isRewardAvailable is cleared when an advert appears and set when the reward is earned, and on
 * closing CheckReward turns it into the answer for the game. A failed show is answered only when
 * no other chain unit can take it over.
 */
#include "engine/core/Fault.h"
#include "services/mediation/BVAdvertisementManager.h"
#include "services/mediation/Common.h"

namespace BrevandGames::Advertisements {

// The no-fill replacement is asked about only when no rewarded unit is ready, so its guard reports
// nothing while there is one. A replacement for a better price needs no check here, since it too
// requires a ready rewarded unit.
bool BVAdvertisementManager::isRewardedVideoAvailable() {
    return IsMediationReady() && (IsAnyRewardedUnitReady() || IsNoFillReplacementAvailable());
}

bool BVAdvertisementManager::IsAnyRewardedUnitReady() {
    return _rewarded.UsesTiers() ? _rewarded.IsReady(_rewarded.BestLoadedTier())
                                 : SelectRewardedUnitToShow().has_value();
}

// Gives nullopt when nothing is ready, which the replacement code reads as no fill. With tiers,
// the first ready one in the order of tiers.All() wins.
std::optional<std::string> BVAdvertisementManager::SelectRewardedUnitToShow() {
    if (_rewarded.chain) {
        const PostBidAdUnitState* unit = _rewarded.BestReadyChainUnit();
        return unit ? std::optional(unit->Id) : std::nullopt;
    }
    if (_rewarded.UsesDefaultUnit()) {
        return _rewarded.IsReady(_rewarded.defaultUnit) ? std::optional(_rewarded.defaultUnit) : std::nullopt;
    }
    for (const Text& id : _rewarded.tiers.All()) {
        if (_rewarded.IsReady(id)) return id;
    }
    return std::nullopt;
}

void BVAdvertisementManager::showRewardedVideo(BrevandRewardedAd::RewardedAdCategory category,
                                               BrevandRewardedAd::RewardedAdSource source, const Text& item) {
    if (!IsMediationReady()) return;
    // Comes before any show, because ShowReplacement takes the placement from this record.
    _brevandRewardedAd.ShowTapped(category, source, item);
    // A requested id that is still set means a replacement has not finished. If its unit is no
    // longer ready, it is taken to be in use and this tap is dropped. If the unit is still ready,
    // the old request is given up below and the choice is made anew.
    if (_replacementRequestedUnitId && !_interstitials.IsReady(*_replacementRequestedUnitId)) {
        return logs::Replacement("showRewardedVideo ignored, replacement already in progress");
    }
    _rewardedShowRequestedAt = DateTime::UtcNow();
    _replacementRequestedUnitId.reset();

    // The replacement is considered before any rewarded set-up; with none eligible, the normal
    // choice follows.
    if (const std::optional<Text> replacement = GetRewardedReplacementInterstitialUnit()) {
        ShowReplacement(*replacement);
    } else if (_rewarded.chain) {
        _rewarded.ShowBestChainUnit();
    } else if (_rewarded.UsesTiers()) {
        // When no tier is ready, the normal tier is the one passed on.
        _rewarded.ShowTier(SelectRewardedUnitToShow().value_or(_rewarded.tiers.normal));
    } else if (_rewarded.IsReady(_rewarded.defaultUnit)) {
        _rewarded.Show(_rewarded.defaultUnit);
    }
}

void BVAdvertisementManager::RequestRewardedAd(const Text& id) {
    logs::Events("RequestRewardedAd: {}", id);
    // Counts cycles by the same rule as RequestInterstitial: only the first unit of a chain, or
    // the high tier, starts a new one.
    if (_rewarded.chain ? _rewarded.chain->IsFirstUnit(id) : id == _rewarded.tiers.high) ++_rewarded.cycleId;
    Report("OnRewardedRequested", _rewarded.RequestReport(id));
    _brevandRewardedAd.RefreshAd();
    StartLoad(_rewarded, id);
}

void BVAdvertisementManager::OnRewardedVideoLoadedEvent(const AdInfo& info) {
    _loadedEcpmByAdUnit[info.adUnitId] = info.Ecpm();
    // A loaded rewarded advert ends the shortage: the next guard block is reported again, and the
    // guard's time-out starts over.
    _noFillGuardBlockReported = false;
    _lastRewardedPresenceAt = Time::Real();
    Report("OnRewardedVideoLoadedEvent", _rewarded.OnLoaded(info));
    PublishLoad(AdFormat::Rewarded, info, _brevandRewardedAd.adUuid);
    OnBrevandAdsRewardedVideoLoadedEvent.Raise(info.networkName);
    RestoreSound();
}

void BVAdvertisementManager::OnRewardedVideoFailedEvent(const ErrorInfo& error) {
    const Ilrd report = _rewarded.OnLoadFailed(error);
    // A unit the chain does not hold is not asked for again; without a chain, the failed unit
    // always is.
    if (!_rewarded.chain || _rewarded.ChainUnit(error.adUnitId)) RequestRewardedAgain(error.adUnitId);
    Report("OnRewardedVideoFailedEvent", report);
    PublishLoadFailure(error, _brevandRewardedAd.adUuid);
    // Closes the current record as failed before RefreshAd starts the next.
    _brevandRewardedAd.VideoFailedToPlay();
    _brevandRewardedAd.RefreshAd();
    OnBrevandAdsRewardedVideoFailedEvent.Raise(error.adUnitId, error.message);
}

void BVAdvertisementManager::OnRewardedVideoShownEvent(const AdInfo& info) {
    const Ilrd report = _rewarded.OnShown(info);
    // Forgets the reward of an earlier show, or closing this advert early would still answer
    // Finished.
    _isRewardAvailable = false;
    _lastRewardedPresenceAt = Time::Real();
    // Feeds the recent eCPMs, from which the no-fill guard takes its rewarded average.
    _recentEcpms.TrackShownEcpm(AdFormat::Rewarded, info.Ecpm());
    Report("OnRewardedVideoShownEvent", report);
    _brevandRewardedAd.VideoShown(report);
    OnBrevandAdsRewardedVideoShownEvent.Raise();
}

void BVAdvertisementManager::OnRewardedVideoClickedEvent(const AdInfo& info) {
    Report("OnRewardedVideoClickedEvent", _rewarded.RevenueReport(info));
    PublishClick(info);
    OnBrevandAdsRewardedVideoClickedEvent.Raise();
}

void BVAdvertisementManager::OnRewardedVideoReceivedRewardEvent(const AdInfo& info) {
    logs::Events("OnRewardedVideoReceivedRewardEvent: {}", ToJson(info));
    if (_rewarded.chain) _rewarded.chain->SetCycleStartUnit(info.adUnitId);
    Report("OnRewardedVideoReceivedRewardEvent", _rewarded.RevenueReport(info));
    EarnReward(info);
}

// Used for the SDK's reward callback, for a grant on dismissal and for a finished replacement. It
// sets the flag and raises the event, but the game's result callback waits for CheckReward when
// the advert closes.
void BVAdvertisementManager::EarnReward(const AdInfo& info) {
    _isRewardAvailable = true;
    OnBrevandAdsRewardedVideoReceivedRewardEvent.Raise(info.networkName);
    BrevandEventUtils::GetInstance().SendRewardedEvents();
}

void BVAdvertisementManager::OnRewardedVideoClosedEvent(const AdInfo& info) {
    logs::Events("OnRewardedVideoClosedEvent: {}", ToJson(info));
    _interstitialRules.OnRewardedClosed();
    Ilrd report = _rewarded.RevenueReport(info);
    report.displayDuration = TakeDisplayDuration(_rewardedShowRequestedAt);

    // Applies only when no reward has arrived by the time of closing. With the remote switch off,
    // as by default, such a show is answered as Skipped.
    if (!_isRewardAvailable && Remote().GetBool("pallux_rewarded_grant_on_dismiss_enabled", false)) {
        logs::Grant("Granting reward on dismiss");
        report.grantedOnDismiss = true;
        EarnReward(info);
    }
    // Before the refill, which starts a new record.
    CheckReward();
    _rewarded.RefillAfterShow(info.adUnitId);
    // Read again after the refill, so the report carries the cycle number as it stands then.
    report.cycleId = _rewarded.cycleId;
    Report("OnRewardedVideoClosedEvent", report);
    OnBrevandAdsRewardedVideoClosedEvent.Raise();
    RestoreSound();
}

// Leaves the flag set after a Finished answer; the next rewarded show clears it. A skipped advert
// is noted in its record before that record is replaced.
void BVAdvertisementManager::CheckReward() {
    if (_isRewardAvailable) return Answer(BVRewardedAdResult::Finished);
    _brevandRewardedAd.VideoSkipped();
    _brevandRewardedAd.RefreshAd();
    Answer(BVRewardedAdResult::Skipped);
}

void BVAdvertisementManager::Answer(BVRewardedAdResult result) const {
    // A fault in the game's handler must not stop the next advert from loading.
    if (rewardedAdResultCallback) Guarded([&] { rewardedAdResultCallback(result); });
}

void BVAdvertisementManager::OnRewardedVideoFailedToPlayEvent(const ErrorInfo& error, const AdInfo& info) {
    logs::Events("OnRewardedVideoFailedToPlayEvent: {}", ToJson(error));
    const Text& id = error.adUnitId;
    // Copied now because the steps below may start a new record, and the failure has to be
    // published under the uuid of the one that failed.
    const Text adUuid = _brevandRewardedAd.adUuid;
    _rewarded.SetLoaded(id, false);
    if (!_rewarded.chain) {
        _rewarded.ReplaceFailedUnit(id);
    } else if (_rewarded.ChainUnit(id)) {
        // True means that another show will bring the result, so an answer here would give the
        // game two results for one tap.
        if (HandRewardedShowOn(id)) return;
        RequestRewardedAgain(id);
    }

    _rewardedShowRequestedAt.reset();
    Answer(BVRewardedAdResult::Failed);
    Report("OnRewardedVideoFailedToPlayEvent", Ilrd::CreateError(error, BVAdFormat::RewardedAd, _rewarded.cycleId));
    PublishShowFailure(error, info, adUuid);
    OnBrevandAdsRewardedVideoFailedToPlayEvent.Raise();
}

/// To another unit of the chain, now or once it has loaded. The result then comes with that show.
bool BVAdvertisementManager::HandRewardedShowOn(const Text& failedId) {
    const PostBidAdUnitState* fallback = _rewarded.FindReadyUnitBefore(failedId);
    // With no ready unit, the outcome rests on whether a request for the pending show can be made.
    // False sends the caller on to report the failure.
    if (!fallback) return _rewarded.RequestForPendingShow();
    logs::PostBid("Rewarded show fail for unit[{}]. Fallback to unit[{}]", _rewarded.ChainUnit(failedId)->Index,
                  fallback->Index);
    _rewarded.Show(fallback->Id);
    return true;
}

}  // namespace BrevandGames::Advertisements
