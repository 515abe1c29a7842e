#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/json/Record.h"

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
    try {
        return engine::ToJson(Default<Record>());
    } catch (const std::exception& error) {
        engine::Log::Error("Error during serialize {0}: {1}", name, error.what());
        return {};
    }
}

}  // namespace vintral::WeeklyRaceRecord
