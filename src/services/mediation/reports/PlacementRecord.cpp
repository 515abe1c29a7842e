/*
 * Supplies what the full-screen advert records share: a new adUuid on construction, the packed
 * mediation text and the line used for logging.
 */
#include "services/mediation/reports/PlacementRecord.h"

#include "services/mediation/Common.h"
#include "services/mediation/reports/Ilrd.h"

namespace BrevandGames::Advertisements {

PlacementRecord::PlacementRecord() : adUuid(SdkUtils::NewGuid()) {}

void PlacementRecord::SetMediationInfo(const Ilrd& ilrd) {
    // Absent parts stay as empty places, so creative "c1" with no network and placement "home"
    // gives "c1||home".
    mediation_info = fmt::format("{}|{}|{}", ilrd.creativeId.value_or(""), ilrd.networkName.value_or(""),
                                 ilrd.placement.value_or(""));
}

std::string PlacementRecord::Describe() const {
    return fmt::format("source: {}, adUuid: {}, mediation_info: {}, eventType: {}, result: {}", _source, adUuid,
                       mediation_info, _eventType, _result);
}

}  // namespace BrevandGames::Advertisements
