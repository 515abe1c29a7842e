/*
 * Runs the interstitial side of the mediation manager: picks a unit, shows it, asks for loads and
 * answers the SDK's callbacks. The units in _interstitials work as a chain, as tiers or as one
 * default unit, and the choice of unit branches on which is in use. An interstitial may also stand
 * in for a rewarded advert. _replacementRequestedUnitId then holds its id,
 * _activeReplacementImpression holds the rewarded placement, and the shown, clicked and dismissed
 * handlers raise the rewarded events instead. A failed show tries another chain unit before the
 * failure is reported.
 */
#include "services/mediation/BVAdvertisementManager.h"
#include "services/mediation/Common.h"

namespace BrevandGames::Advertisements {

// Asking has a side effect: the answer goes to ReportInterstitialShowCall, which throttles
// repeats. With tiers and nothing loaded, the id stays empty and the answer is false.
bool BVAdvertisementManager::isInterstitialReady() {
    AdUnits& units = _interstitials;
    Text id;
    bool isReady = false;
    if (units.chain) {
        // No ready chain unit becomes an empty id, which reads as not ready but is still reported.
        id = SelectInterstitialUnitToShow().value_or("");
        isReady = !id.empty();
    } else if (units.UsesDefaultUnit()) {
        id = units.defaultUnit;
        isReady = units.IsLoaded(id);
    } else if (units.IsLoaded(units.BestLoadedTier())) {
        id = units.BestLoadedTier();
        isReady = units.IsReady(id);
    }
    ReportInterstitialShowCall(id, isReady);
    return isReady;
}

// Sends an answer at once when the unit or its readiness differs from the last one sent, and
// otherwise at most once per throttle period. With the default of 5 seconds and an unchanged
// answer polled each second, calls at 1, 2, 3 and 4 seconds are only counted, and the call at 5 is
// sent with suppressedCalls set to 4.
void BVAdvertisementManager::ReportInterstitialShowCall(const Text& id, bool isReady) {
    const int throttle = Remote().GetInt("pallux_interstitial_show_call_event_throttle_seconds", 5);
    // The flag is needed because the first call has no earlier one to be compared with.
    const bool isRepeat = _hasReportedShowCall && id == _lastShowCallAdUnitId && isReady == _lastShowCallIsReady;
    if (isRepeat && Time::Real() - _lastShowCallEventAt < throttle) {
        ++_suppressedShowCallCount;
        return;
    }

    Ilrd report{.adUnitId = id, .cycleId = _interstitials.cycleId, .isReadyToShow = isReady};
    if (_suppressedShowCallCount > 0) report.suppressedCalls = _suppressedShowCallCount;
    Report("OnInterstitialUserShowCall", report);
    _hasReportedShowCall = true;
    _lastShowCallAdUnitId = id;
    _lastShowCallIsReady = isReady;
    _lastShowCallEventAt = Time::Real();
    _suppressedShowCallCount = 0;
}

// Gives the best unit that can be shown now, or nullopt when there is none. The high and mid tiers
// must be both loaded and ready; the normal tier, or the default unit without tiers, comes last
// and need only be ready. The replacement code uses the same choice, so a change here also changes
// what may stand in for a rewarded advert.
std::optional<std::string> BVAdvertisementManager::SelectInterstitialUnitToShow() {
    AdUnits& units = _interstitials;
    if (units.chain) {
        const PostBidAdUnitState* unit = units.BestReadyChainUnit();
        return unit ? std::optional(unit->Id) : std::nullopt;
    }
    if (units.UsesTiers()) {
        for (const Text& id : {units.tiers.high, units.tiers.mid}) {
            if (units.IsLoaded(id) && units.IsReady(id)) return id;
        }
    }
    const Text& lastResort = units.UsesTiers() ? units.tiers.normal : units.defaultUnit;
    return units.IsReady(lastResort) ? std::optional(lastResort) : std::nullopt;
}

void BVAdvertisementManager::showInterstitial(BrevandInterstitialAd::InterstitialAdSource source) {
    _brevandInterstitialAd.ShowCalled(source);
    // Read back on dismissal to work out the display duration.
    _interstitialShowRequestedAt = DateTime::UtcNow();
    // The record of a finished replacement is kept until an ordinary show, so late clicks and
    // revenue still find their rewarded placement. It must also survive while a replacement is
    // under way.
    if (!_replacementRequestedUnitId) _activeReplacementImpression.reset();

    if (_interstitials.chain) {
        _interstitials.ShowBestChainUnit();
    } else if (_interstitials.UsesTiers()) {
        _interstitials.ShowTier(_interstitials.BestLoadedTier());
    } else {
        _interstitials.Show(_interstitials.defaultUnit);
    }
}

// Takes the id by value because it may be swapped below.
void BVAdvertisementManager::RequestInterstitial(Text id) {
    logs::Events("RequestInterstitial: {}", id);
    AdUnits& units = _interstitials;
    // A new cycle begins with the chain's first unit, or with the high tier when there is no
    // chain. If cycleId is 3, a request for the high tier makes it 4, and a request for the mid
    // tier after that leaves it at 4.
    if (units.chain ? units.chain->IsFirstUnit(id) : id == units.tiers.high) ++units.cycleId;
    // An id the chain does not hold is swapped for its first unit, so that the report and the load
    // both name a unit the chain knows.
    if (units.chain && !units.ChainUnit(id)) id = units.chain->GetFirstUnit()->Id;

    Report("OnInterstitialRequested", units.RequestReport(id));
    _brevandInterstitialAd.RefreshAd();
    StartLoad(units, id);
}

void BVAdvertisementManager::OnInterstitialLoadedEvent(const AdInfo& info) {
    // Kept per unit so that a later rewarded show can compare this price with that of the rewarded
    // advert.
    _loadedEcpmByAdUnit[info.adUnitId] = info.Ecpm();
    const Ilrd report = _interstitials.OnLoaded(info);
    Report("OnInterstitialLoadedEvent", report);
    PublishLoad(AdFormat::Interstitial, info, _brevandInterstitialAd.adUuid);
    _brevandInterstitialAd.VideoAdReady(report);
    OnBrevandAdsInterstitialLoadedEvent.Raise(info.networkName);
    RestoreSound();
}

void BVAdvertisementManager::OnInterstitialFailedEvent(const ErrorInfo& error) {
    // Built before the retry, so that nothing the retry changes can get into the report on this
    // failure.
    const Ilrd report = _interstitials.OnLoadFailed(error);
    RequestInterstitialAgain(error.adUnitId);
    _brevandInterstitialAd.VideoFailedToLoad();
    Report("OnInterstitialFailedEvent", report);
    PublishLoadFailure(error, _brevandInterstitialAd.adUuid);
    OnBrevandAdsInterstitialFailedEvent.Raise({error.message, error.mediatedNetworkErrorCode});
}

void BVAdvertisementManager::OnInterstitialShownEvent(const AdInfo& info) {
    Ilrd report = _interstitials.OnShown(info);
    _brevandInterstitialAd.VideoShown();
    _recentEcpms.TrackShownEcpm(AdFormat::Interstitial, info.Ecpm());

    const bool isReplacement = IsActiveReplacement(info.adUnitId);
    if (isReplacement) MarkAsReplacement(report);
    Report("OnInterstitialShownEvent", report);

    // An empty optional equals no id, so this holds only while a replacement is under way. The
    // reward flag is cleared here because the reward is earned on dismissal, in FinishReplacement.
    if (_replacementRequestedUnitId == info.adUnitId) {
        _isRewardAvailable = false;
        _brevandRewardedAd.VideoShown(report);
    }
    // A replacement leaves here, so _interstitialRules does not count it as an interstitial shown.
    if (isReplacement) return OnBrevandAdsRewardedVideoShownEvent.Raise();
    // An ordinary interstitial drops the old record, or its revenue would go to an earlier
    // rewarded placement.
    _activeReplacementImpression.reset();
    _interstitialRules.OnInterstitialShown();
    OnBrevandAdsInterstitialShownEvent.Raise();
}

void BVAdvertisementManager::OnInterstitialClickedEvent(const AdInfo& info) {
    // Goes by the impression record and not by the requested id, which is cleared on dismissal, so
    // a click that comes in late is still credited to the rewarded advert.
    const bool isReplacement = IsActiveReplacement(info.adUnitId);
    Ilrd report = _interstitials.RevenueReport(info);
    if (isReplacement) MarkAsReplacement(report);
    Report("OnInterstitialClickedEvent", report);
    PublishClick(info);
    (isReplacement ? OnBrevandAdsRewardedVideoClickedEvent : OnBrevandAdsInterstitialClickedEvent).Raise();
}

void BVAdvertisementManager::OnInterstitialDismissedEvent(const AdInfo& info) {
    logs::Events("OnInterstitialDismissedEvent: {}", ToJson(info));
    // Read once at the start, because FinishReplacement clears the requested id.
    const bool isReplacement = _replacementRequestedUnitId == info.adUnitId;
    // Before the refill, which starts a new record.
    if (!isReplacement) _brevandInterstitialAd.VideoClosed();
    _interstitials.RefillAfterShow(info.adUnitId);

    Ilrd report = _interstitials.RevenueReport(info);
    // A replacement was asked for through showRewardedVideo, so its time runs from that request.
    // Taking the time also clears it.
    report.displayDuration =
        TakeDisplayDuration(isReplacement ? _rewardedShowRequestedAt : _interstitialShowRequestedAt);
    if (isReplacement) MarkAsReplacement(report);
    Report("OnInterstitialDismissedEvent", report);

    if (isReplacement) {
        FinishReplacement(info);
    } else {
        OnBrevandAdsInterstitialDismissedEvent.Raise();
        BrevandEventUtils::GetInstance().SendInterstitialEvents();
    }
    RestoreSound();
}

void BVAdvertisementManager::OnInterstitialFailedToShowEvent(const ErrorInfo& error, const AdInfo& info) {
    logs::Events("OnInterstitialFailedToShowEvent: {}", ToJson(error));
    const Text& id = error.adUnitId;
    const bool isReplacement = _replacementRequestedUnitId == id;
    _interstitials.SetLoaded(id, false);
    // When another unit takes over, this failure is neither reported nor raised; the outcome comes
    // from the callbacks of that show.
    if (ShowFallbackInterstitial(id)) return;

    // Before the next request, which starts a new record.
    if (!isReplacement) _brevandInterstitialAd.VideoFailedToPlay();
    PublishShowFailure(error, info, _brevandInterstitialAd.adUuid);
    if (!_interstitials.chain) {
        // With a chain, a request for the pending show is tried first. Only if that gives false is
        // the failed unit asked for again, and then only if the chain still holds it.
        _interstitials.ReplaceFailedUnit(id);
    } else if (!_interstitials.RequestForPendingShow() && _interstitials.ChainUnit(id)) {
        RequestInterstitialAgain(id);
    }

    Ilrd report = Ilrd::CreateError(error, BVAdFormat::Interstitial, _interstitials.cycleId);
    if (isReplacement) MarkAsReplacement(report);
    Report("OnInterstitialFailedToShowEvent", report);

    if (isReplacement) return FallbackToRewardedAfterReplacementFailure();
    // Cleared so that no later dismissal is timed from the show that failed.
    _interstitialShowRequestedAt.reset();
    OnBrevandAdsInterstitialAdShowFailedEvent.Raise();
}

// True means another show has begun and the caller must stop; false leaves the failure for the
// caller to handle.
bool BVAdvertisementManager::ShowFallbackInterstitial(const Text& failedId) {
    const PostBidAdUnitState* fallback = _interstitials.FindReadyUnitBefore(failedId);
    if (!fallback) return false;

    if (_replacementRequestedUnitId == failedId) {
        // Eligibility is tested again for each fallback, since it may pay less than the unit that
        // failed.
        if (!IsInterstitialUnitEligibleForReplacement(fallback->Id)) {
            logs::Replacement("Fallback unit[{}] not eligible for replacement. Stopping chain", fallback->Index);
            return false;
        }
        // The requested id and the impression record move to the new unit together. Otherwise its
        // callbacks would not be recognised as those of a replacement, and the player would get no
        // reward.
        _replacementRequestedUnitId = fallback->Id;
        if (_activeReplacementImpression) _activeReplacementImpression->adUnitId = fallback->Id;
    }
    logs::PostBid("Interstitial show fail for unit[{}]. Fallback to unit[{}]",
                  _interstitials.ChainUnit(failedId)->Index, fallback->Index);
    _interstitials.Show(fallback->Id);
    return true;
}

}  // namespace BrevandGames::Advertisements
