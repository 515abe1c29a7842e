/*
 * Decides which unit of one advert format to request, show and request again. A post-bid chain is
 * used when there is one, otherwise the tiers from high to normal, otherwise the default unit.
 * Load results and shows arrive through OnLoaded, OnLoadFailed and OnShown, which update the
 * loaded flags and return a report; new requests leave through the callback given to the
 * constructor, while Load makes the actual load. BuildChain must run before Register, which can
 * only add the units of a chain that exists.
 */
#include "services/mediation/AdUnits.h"

#include "services/mediation/AdUnitsWording.h"
#include "services/mediation/Common.h"
#include "services/mediation/postbid/PostbidResolvedChain.h"

namespace BrevandGames::Advertisements {

AdUnits::AdUnits(AdFormat format, std::function<void(Id)> request)
    : format(format),
      _words(format == AdFormat::Rewarded ? RewardedWording : InterstitialWording),
      _request(std::move(request)) {}

void AdUnits::BuildChain(const PostBidSection& section, const AdIds::Format& ids) {
    const auto resolved = PostbidResolvedChain::TryFromAdChain(section, ids.postBidA, ids.postBidB, ids.postBidC,
                                                               std::string(_words.chainKey));
    chain = resolved ? CreatePostBidManager(*resolved) : std::nullopt;
    if (!chain) return;
    // The callback holds `this`, so the object must stay where it is for as long as the chain can
    // call it.
    chain->OnApplyFloorPrice = [this](Id id, const std::string& key, const std::string& price) {
        sdk->SetExtraParameter(id, key, price);
        logs::PostBid(fmt::runtime(_words.appliedFloor), id, price);
    };
}

void AdUnits::Register(bool withTiers) {
    const auto add = [this](Id id, const LogTag& log) {
        // A failed unit is requested again by Retry, which picks the unit itself, so the SDK must
        // not repeat the load on its own.
        sdk->SetExtraParameter(id, "disable_auto_retries", "true");
        // A unit starts as not loaded. An id listed twice is logged and keeps its one entry.
        if (!_adUnitIdStatus.emplace(id, false).second) {
            log.Error(fmt::runtime(_words.listedTwice), id);
        }
    };
    if (chain) {
        for (const Unit& unit : chain->Config.Units) add(unit.Id, logs::PostBid);
    }
    if (withTiers && tiers.HasAny()) {
        for (Id id : tiers.All()) add(id, logs::Events);
    }
}

// Choosing.

std::string AdUnits::BestLoadedTier() const {
    // The normal tier is also the answer when none is loaded, so the result alone does not prove
    // that there is something to show.
    return IsLoaded(tiers.high) ? tiers.high : IsLoaded(tiers.mid) ? tiers.mid : tiers.normal;
}

PostBidAdUnitState* AdUnits::BestReadyChainUnit() {
    const auto isReady = [this](Id id) { return IsReady(id); };
    Unit* unit = chain->GetHighestPriorityReadyUnit(isReady);
    // Falls back to any ready unit when the search by priority finds none; null means that nothing
    // is ready. Callers need a chain.
    return unit ? unit : chain->GetAnyReadyUnit(isReady);
}

// Tests the given unit first and then those after it. Null when the start is null or no unit from
// there on is empty.
PostBidAdUnitState* AdUnits::FirstEmptyFrom(Unit* unit) {
    while (unit && IsReady(unit->Id)) unit = chain->GetNextUnit(*unit);
    return unit;
}

// Skips the given unit itself and takes the nearest ready one before it.
PostBidAdUnitState* AdUnits::FindReadyUnitBefore(Id id) {
    Unit* unit = ChainUnit(id);
    while (unit && (unit = chain->GetPreviousUnit(*unit))) {
        if (IsReady(unit->Id)) return unit;
    }
    return nullptr;
}

// Only the log line depends on the tiers; the loaded flag is set in every mode, so callers use
// this with a chain too.
void AdUnits::NoteTier(std::string_view line, Id id, bool isLoaded) {
    if (UsesTiers()) logs::Tiers(fmt::runtime(line), id);
    SetLoaded(id, isLoaded);
}

// Loading.

void AdUnits::RequestFirst() {
    if (UsesTiers()) logs::Tiers("First Request - high");
    _request(chain ? chain->GetFirstUnit()->Id : UsesTiers() ? tiers.high : defaultUnit);
}

void AdUnits::Load(Id id) {
    const auto load = [this](Id unit) { sdk->Load(format, unit); };
    if (chain) return chain->LoadWithEcpmFloor(id, load);
    load(id);
}

Ilrd AdUnits::OnLoaded(const AdInfo& info) {
    Id id = info.adUnitId;
    logs::Events(fmt::runtime(_words.loaded), ToJson(info));
    NoteTier(_words.tierLoaded, id, true);
    requestTimerIndex = 0;

    // The report gives the multiplier that this load had, before the success steps it up.
    Ilrd report = Ilrd::CreateIlrd(info, FormatName(format), cycleId, true);
    if (chain) report.ApplyPostbidIlrdByAdUnitId(*chain, std::nullopt, true);

    // Read before the pending show is cancelled, because Climb needs to know it as well.
    const bool isAwaited = _pendingShowAdUnitId == id;
    if (isAwaited) {
        CancelPendingShow();
        logs::PostBid(fmt::runtime(_words.pendingShow), id);
        Show(id);
    }
    if (Unit* unit = ChainUnit(id)) Climb(*unit, info.Ecpm(), isAwaited);
    if (UsesTiers()) RequestNextTier(id);
    return report;
}

void AdUnits::Climb(Unit& unit, double ecpm, bool isBeingShown) {
    // An eCPM that fails the check is only logged; it is still stored, and the climb goes on.
    if (!chain->IsEcpmValid(unit, ecpm)) {
        logs::PostBid(fmt::runtime(_words.dropped), unit.Index, ecpm, chain->GetPreviousUnit(unit)->LastECPM);
    }
    chain->UpdateLastEcpm(unit, ecpm);
    // A unit that goes straight to the screen requests no successor here; RefillAfterShow looks
    // for an empty unit afterwards.
    if (isBeingShown) return;

    const Unit* next = chain->GetNextUnit(unit);
    // The climb ends at the last unit, or below a unit that is disabled by its failures, and the
    // cycle starts over.
    if (!next) return chain->ResetCycle();
    if (chain->IsUnitDisabledDueToConsecutiveFails(*next)) {
        logs::PostBid(fmt::runtime(_words.nextDisabled), unit.Index, unit.Id, next->Index, next->Id);
        return chain->ResetCycle();
    }
    logs::PostBid(fmt::runtime(_words.requestNext), unit.Index, unit.Id, next->Index, next->Id);
    _request(next->Id);
}

// Each loaded tier asks for the one below it, so high leads to mid and mid to normal. Normal ends
// the run.
void AdUnits::RequestNextTier(Id id) {
    if (id == tiers.high) {
        logs::Tiers(fmt::runtime(_words.requestMid));
        _request(tiers.mid);
    } else if (id == tiers.mid) {
        logs::Tiers(fmt::runtime(_words.requestNormal));
        _request(tiers.normal);
    }
}

// Requests nothing itself; the next attempt is made by Retry.
Ilrd AdUnits::OnLoadFailed(const ErrorInfo& error) {
    logs::Events(fmt::runtime(_words.loadFailed), ToJson(error));
    NoteTier(_words.tierLoadFailed, error.adUnitId, false);
    Ilrd report = Ilrd::CreateError(error, FormatName(format), cycleId);
    if (chain) report.ApplyPostbidIlrdLoadFailed(*chain);
    return report;
}

void AdUnits::Retry(Id id) {
    if (Unit* unit = ChainUnit(id)) return RetryChainUnit(*unit);
    if (chain) {
        const Unit& first = *chain->GetFirstUnit();
        // Reached when the id is not one of the chain's. An interstitial requests the first unit
        // even when it is ready, a rewarded advert only when it is empty.
        if (format == AdFormat::Interstitial || !IsReady(first.Id)) _request(first.Id);
    } else if (UsesTiers()) {
        // Goes round the tiers: after high comes mid, after mid normal, and after normal high
        // again.
        _request(id == tiers.high ? tiers.mid : id == tiers.mid ? tiers.normal : tiers.high);
    } else {
        _request(defaultUnit);
    }
}

void AdUnits::RetryChainUnit(Unit& unit) {
    if (chain->HasRetryAttemptsLeft(unit)) {
        logs::PostBid(fmt::runtime(_words.retrying), unit.Index, unit.Id, unit.RetryAttempts);
        return _request(unit.Id);
    }
    // Out of attempts: the unit loses its eCPM and loaded flag and is charged with a failed cycle,
    // and the unit before it takes over.
    chain->ResetEcpm(unit);
    SetLoaded(unit.Id, false);
    chain->AddConsecutiveFailCycle(unit);
    FallBackFrom(unit);
    chain->ResetCycle();
}

/// The chain's first unit never runs out of retries, so there is a previous one.
void AdUnits::FallBackFrom(const Unit& failed) {
    const Unit& previous = *chain->GetPreviousUnit(failed);
    if (!IsReady(previous.Id)) {
        logs::PostBid(fmt::runtime(_words.requestPrevious), failed.Index, previous.Index);
        // A waiting show moves to the unit now requested. Left on the failed id, it would not
        // match when the previous unit loads.
        if (_pendingShowAdUnitId) _pendingShowAdUnitId = previous.Id;
        _request(previous.Id);
    } else if (_pendingShowAdUnitId) {
        logs::PostBid(fmt::runtime(_words.showPrevious), failed.Index, previous.Index);
        // Cancelled first, so that a later load does not trigger the same show again.
        CancelPendingShow();
        Show(previous.Id);
    } else {
        logs::PostBid(fmt::runtime(_words.keepPrevious), failed.Index);
    }
}

// Showing.

void AdUnits::ShowBestChainUnit() {
    const Unit* unit = BestReadyChainUnit();
    if (!unit) return;
    logs::PostBid(fmt::runtime(_words.showUnit), unit->Index);
    Show(unit->Id);
}

void AdUnits::ShowTier(Id id) {
    logs::Tiers("{}", id == tiers.high ? _words.showHigh : id == tiers.mid ? _words.showMid : _words.showNormal);
    Show(id);
}

Ilrd AdUnits::OnShown(const AdInfo& info) {
    logs::Events(fmt::runtime(_words.shown), ToJson(info));
    // A shown advert is used up, so its unit no longer counts as loaded.
    NoteTier(_words.tierShown, info.adUnitId, false);
    Ilrd report = Ilrd::CreateIlrd(info, FormatName(format), cycleId, true);
    if (const Unit* unit = ChainUnit(info.adUnitId)) {
        chain->SetCycleStartUnit(unit->Id);
        // Reports the multiplier that the shown advert was loaded with, since the current one may
        // have moved since. With 1.2 stored and 1.5 current it reports 1.2; with 0 stored it
        // reports 1.5.
        const double used = unit->LastLoadFloorMultiplier;
        report.ApplyPostbidIlrdByAdUnitId(*chain, used > 0 ? used : unit->FloorMultiplier, false);
    }
    return report;
}

void AdUnits::RefillAfterShow(Id id) {
    NoteTier(_words.tierClosed, id, false);
    if (!chain) return _request(UsesTiers() ? tiers.high : defaultUnit);

    chain->SetCycleStartUnit(id);
    // Fills the first gap: with the first two units ready and the third empty, the third is
    // requested. Nothing is requested when all are ready.
    if (const Unit* empty = FirstEmptyFrom(chain->GetFirstUnit())) {
        logs::PostBid(fmt::runtime(_words.refill), empty->Index);
        _request(empty->Id);
    }
}

bool AdUnits::RequestForPendingShow() {
    const Unit* empty = FirstEmptyFrom(chain->GetChainFirstUnit());
    if (!empty) return false;
    logs::PostBid(fmt::runtime(_words.noFallback), empty->Index);
    // Set before the request goes out, so that OnLoaded recognises the unit however soon it
    // answers. False above means that no unit was empty and nothing was requested.
    _pendingShowAdUnitId = empty->Id;
    _request(empty->Id);
    return true;
}

void AdUnits::ReplaceFailedUnit(Id id) {
    NoteTier(_words.tierShowFailed, id, false);
    // In tier mode a failed high goes on to mid, while a failed mid or normal starts again at
    // high.
    _request(UsesDefaultUnit() ? defaultUnit : id == tiers.high ? tiers.mid : tiers.high);
}

// Reports.

Ilrd AdUnits::RequestReport(Id id) {
    Ilrd report = Ilrd::CreateIlrd(id, FormatName(format), cycleId);
    if (chain) report.ApplyPostbidIlrdByAdUnitId(*chain, std::nullopt, false);
    return report;
}

// Adds no chain data, unlike the reports for requests, loads and shows.
Ilrd AdUnits::RevenueReport(const AdInfo& info) const {
    return Ilrd::CreateIlrd(info, FormatName(format), cycleId, false);
}

}  // namespace BrevandGames::Advertisements
