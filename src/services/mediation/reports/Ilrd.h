#pragma once

#include "services/mediation/sdk/IMediationSdk.h"

namespace BrevandGames::Advertisements {

class PostBidAdUnitManager;

/// The impression-level revenue data that goes with every advert event.
struct Ilrd {
    using Text = std::optional<std::string>;

    /// It carries either the eCPM or the revenue.
    static Ilrd CreateIlrd(const mediation::AdInfo& details, std::string_view adFormat, int cycleId, bool isUsedEcpm);
    static Ilrd CreateIlrd(const std::string& adUnitId, std::string_view adFormat, int cycleId);
    static Ilrd CreateError(const mediation::ErrorInfo& error, std::string_view adFormat, int cycleId);

    std::string ConvertToJson() const;
    void Members(engine::JsonMembers& members);

    /// Adds what the chain knows of this record's unit. Without `multiplier` the unit's present one is given.
    void ApplyPostbidIlrdByAdUnitId(PostBidAdUnitManager& chain, std::optional<double> multiplier,
                                    bool includeFloorEcpmFields);
    void ApplyPostbidIlrdLoadFailed(PostBidAdUnitManager& chain);

    std::optional<double> revenue, ecpm;
    Text adUnitName;
    std::optional<double> floorMultiplier, previousEcpm, floorEcpm;
    std::optional<int> consecutiveFailCycles, maxConsecutiveFailCycles;

    std::optional<bool> isRewardedReplacement;
    Text replacementReason;
    std::optional<int64_t> displayDuration;
    std::optional<bool> grantedOnDismiss;
    std::optional<std::vector<double>> recentInterstitialEcpms, recentRewardedEcpms;
    std::optional<int> suppressedCalls;

    Text networkName, adUnitId, placement, networkPlacement, creativeId, adFormat;
    int cycleId = 0;
    bool isReadyToShow = false;
    Text errorMessage, adLoadFailInfo;
};

}  // namespace BrevandGames::Advertisements
