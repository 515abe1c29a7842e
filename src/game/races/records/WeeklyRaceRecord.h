#pragma once

#include <string>
#include <string_view>

#include "game/foundation/save/RecordJson.h"

// What the rope race's and the token race's saved records share: their defaults and their default text.
namespace vintral::WeeklyRaceRecord {

/// No stage, nothing pending, no week begun.
template <class Record>
Record Default() {
    Record data;
    data.currentStageId = -1;
    data.highestCompletedStageId = -1;
    data.pendingStageId = -1;
    data.pendingStartRewardStageId = -1;
    data.rewardedStartRewardStageIds.emplace();
    data.pendingStageRewardStageId = -1;
    data.pendingStageRewards.emplace();
    return data;
}

/// The text of the default, or nothing when it does not write, with the error under the record's name.
template <class Record>
std::string JsonDefault(std::string_view name) {
    return RecordJson(Default<Record>(), "Error during serialize " + std::string(name) + ": ");
}

}  // namespace vintral::WeeklyRaceRecord
