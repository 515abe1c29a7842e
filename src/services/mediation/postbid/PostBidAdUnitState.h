#pragma once

#include <string>

namespace BrevandGames::Advertisements {

/// One unit of a running chain.
struct PostBidAdUnitState {
    int Index = 0;
    std::string Id;
    bool IsActive = true;
    /// Of its last successful load; 0 before the first.
    double LastECPM = 0;
    int RetryAttempts = 0;
    int MaxRetryCount = 1;
    int ConsecutiveFailCycles = 0;
    int MaxConsecutiveFailCycles = 0;
    /// Its floor is this times the previous unit's eCPM.
    double FloorMultiplier = 0;
    double LastLoadFloorMultiplier = 0;
    std::string PostbidAdUnitName;

    bool DynamicMultiplierEnabled = false;
    bool PersistDynamicMultiplier = false;
    double BaseMultiplier = 0;
    double MinMultiplier = 0;
    double MaxMultiplier = 0;
    double StepUp = 0;
    double StepDown = 0;
};

}  // namespace BrevandGames::Advertisements
