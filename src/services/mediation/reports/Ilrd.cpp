/*
 * Builds the revenue record for an advert event, adds post-bid details to it and turns it into
 * JSON. The CreateIlrd overload that takes an AdInfo and CreateError both start from the short
 * CreateIlrd and fill in more fields. The ApplyPostbid methods look the unit up in the chain by
 * the record's adUnitId, so that must be set first. Fields nobody sets stay absent, which Members
 * takes into account.
 */
#include "services/mediation/reports/Ilrd.h"

#include "services/mediation/postbid/PostBidAdUnitManager.h"

namespace BrevandGames::Advertisements {

// Fields not named here keep their defaults. The named ones must follow their order of declaration
// in the struct, or this does not compile.
Ilrd Ilrd::CreateIlrd(const std::string& adUnitId, std::string_view adFormat, int cycleId) {
    return {.adUnitId = adUnitId, .adFormat = std::string(adFormat), .cycleId = cycleId};
}

Ilrd Ilrd::CreateIlrd(const mediation::AdInfo& details, std::string_view adFormat, int cycleId, bool isUsedEcpm) {
    Ilrd record = CreateIlrd(details.adUnitId, adFormat, cycleId);
    record.networkName = details.networkName;
    record.placement = details.placement;
    record.networkPlacement = details.networkPlacement;
    record.creativeId = details.creativeId;
    // Only one of the two amounts is filled, and the other stays absent rather than 0.
    if (isUsedEcpm) {
        record.ecpm = details.Ecpm();
    } else {
        record.revenue = details.revenue;
    }
    return record;
}

Ilrd Ilrd::CreateError(const mediation::ErrorInfo& error, std::string_view adFormat, int cycleId) {
    Ilrd record = CreateIlrd(error.adUnitId, adFormat, cycleId);
    record.errorMessage = error.message;
    record.adLoadFailInfo = error.adLoadFailInfo;
    return record;
}

std::string Ilrd::ConvertToJson() const {
    return engine::ToJson(*this);
}

// One list of fields serves both writing and reading, so a renamed key changes both directions.
void Ilrd::Members(engine::JsonMembers& members) {
    const auto omittedWhenAbsent = [&](std::string_view name, auto& value) {
        // An absent value is left out when writing. When reading it must still be visited, since
        // it is always absent before it has been filled.
        if (value || members.IsReading()) members(name, value);
    };
    members("revenue", revenue);
    members("eCPM", ecpm);
    members("adUnitName", adUnitName);
    members("floorMultiplier", floorMultiplier);
    members("previousECPM", previousEcpm);
    members("floorECPM", floorEcpm);
    members("consecutiveFailCycles", consecutiveFailCycles);
    members("maxConsecutiveFailCycles", maxConsecutiveFailCycles);
    omittedWhenAbsent("isRewardedReplacement", isRewardedReplacement);
    omittedWhenAbsent("replacementReason", replacementReason);
    omittedWhenAbsent("displayDurationMs", displayDuration);
    omittedWhenAbsent("grantedOnDismiss", grantedOnDismiss);
    omittedWhenAbsent("recentInterstitialEcpms", recentInterstitialEcpms);
    omittedWhenAbsent("recentRewardedEcpms", recentRewardedEcpms);
    omittedWhenAbsent("suppressedCalls", suppressedCalls);
    members("networkName", networkName);
    members("adUnitId", adUnitId);
    members("placement", placement);
    members("networkPlacement", networkPlacement);
    members("creativeId", creativeId);
    members("adFormat", adFormat);
    members("cycleId", cycleId);
    members("isReadyToShow", isReadyToShow);
    members("errorMessage", errorMessage);
    members("adLoadFailInfo", adLoadFailInfo);
}

void Ilrd::ApplyPostbidIlrdByAdUnitId(PostBidAdUnitManager& chain, std::optional<double> multiplier,
                                      bool includeFloorEcpmFields) {
    const PostBidAdUnitState* unit = chain.GetUnit(adUnitId.value_or(""));
    // A record whose unit is not in the chain is left unchanged.
    if (!unit) return;
    adUnitName = unit->PostbidAdUnitName;

    const double normalized =
        PostBidAdUnitManager::NormalizeFloorMultiplier(multiplier.value_or(unit->FloorMultiplier));
    // By now the unit's name is set, and it stays even when the multiplier is not reported.
    if (!unit->DynamicMultiplierEnabled || normalized <= 0) return;
    floorMultiplier = normalized;

    const PostBidAdUnitState* previous = chain.GetPreviousUnit(*unit);
    // The floor needs a previous unit with a positive eCPM. With a last eCPM of 10 and a
    // normalized multiplier of 1.5, previousEcpm becomes 10 and floorEcpm 15.
    if (!includeFloorEcpmFields || !previous || previous->LastECPM <= 0) return;
    previousEcpm = previous->LastECPM;
    floorEcpm = previous->LastECPM * normalized;
}

void Ilrd::ApplyPostbidIlrdLoadFailed(PostBidAdUnitManager& chain) {
    ApplyPostbidIlrdByAdUnitId(chain, std::nullopt, true);
    if (const PostBidAdUnitState* unit = chain.GetUnit(adUnitId.value_or(""))) {
        // Adds one to the unit's count in the report only: a count of 2 is reported as 3, and the
        // unit itself is not changed.
        consecutiveFailCycles = unit->ConsecutiveFailCycles + 1;
        maxConsecutiveFailCycles = unit->MaxConsecutiveFailCycles;
    }
}

}  // namespace BrevandGames::Advertisements
