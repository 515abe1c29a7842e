#pragma once

#include "services/mediation/AdIds.h"
#include "services/mediation/postbid/PostBidAdUnitManager.h"
#include "services/mediation/reports/Ilrd.h"

namespace OlvendSDK {
struct PostBidSection;
}

namespace BrevandGames::Advertisements {

struct AdUnitsWording;

/// The units of one full-screen format, and which of them to ask for after each load, failure and show. They are a
/// post-bid chain, else the three tiers of the bid-floor test, else the one default unit.
class AdUnits {
public:
    using Id = const std::string&;
    using Unit = PostBidAdUnitState;

    /// `request` starts a load, with its reports.
    AdUnits(mediation::AdFormat format, std::function<void(Id)> request);

    void BuildChain(const OlvendSDK::PostBidSection& section, const AdIds::Format& ids);
    /// Takes the retries of these units over from the SDK.
    void Register(bool withTiers);

    bool UsesTiers() const { return !chain && isTierFlowEnabled; }
    bool UsesDefaultUnit() const { return !chain && !isTierFlowEnabled; }
    bool IsReady(Id id) const { return sdk->IsReady(id); }
    /// It has loaded and has not been shown since.
    bool IsLoaded(Id id) const { return _adUnitIdStatus.contains(id) && _adUnitIdStatus.at(id); }
    void SetLoaded(Id id, bool isLoaded) { _adUnitIdStatus[id] = isLoaded; }
    /// The high or the mid tier when it has loaded, else the normal one.
    std::string BestLoadedTier() const;
    Unit* BestReadyChainUnit();
    Unit* ChainUnit(Id id) { return chain ? chain->GetUnit(id) : nullptr; }

    void RequestFirst();
    void Load(Id id);
    /// Nothing when the chain has no ready unit.
    void ShowBestChainUnit();
    void ShowTier(Id id);
    void Show(Id id) { sdk->Show(format, id); }

    /// Asks for the next better unit, or shows this one if a show was waiting for it. Gives the load's report.
    Ilrd OnLoaded(const mediation::AdInfo& info);
    /// Gives the failure's report.
    Ilrd OnLoadFailed(const mediation::ErrorInfo& error);
    /// After a failed load and its delay.
    void Retry(Id id);
    /// Gives the show's report.
    Ilrd OnShown(const mediation::AdInfo& info);
    void RefillAfterShow(Id id);

    // After a failed show.
    Unit* FindReadyUnitBefore(Id id);
    /// Loads the chain's first empty unit, to be shown when it comes. False when all are ready.
    bool RequestForPendingShow();
    void CancelPendingShow() { _pendingShowAdUnitId.reset(); }
    void ReplaceFailedUnit(Id id);

    Ilrd RequestReport(Id id);
    Ilrd RevenueReport(const mediation::AdInfo& info) const;

    const mediation::AdFormat format;
    engine::Ref<mediation::IMediationSdk> sdk;
    std::string defaultUnit;
    AdIds::Tiers tiers;
    bool isTierFlowEnabled = false;
    std::optional<PostBidAdUnitManager> chain;
    std::string preBidSlotId;
    /// It goes through the pre-bid network.
    bool isFirstRequest = true;
    int cycleId = 0;
    int requestTimerIndex = 0;

private:
    void Climb(Unit& unit, double ecpm, bool isBeingShown);
    void RequestNextTier(Id id);
    void RetryChainUnit(Unit& unit);
    void FallBackFrom(const Unit& failed);
    Unit* FirstEmptyFrom(Unit* unit);
    void NoteTier(std::string_view line, Id id, bool isLoaded);

    const AdUnitsWording& _words;
    std::function<void(Id)> _request;
    std::map<std::string, bool> _adUnitIdStatus;
    std::optional<std::string> _pendingShowAdUnitId;
};

}  // namespace BrevandGames::Advertisements
