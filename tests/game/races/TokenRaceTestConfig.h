#pragma once

#include "game/races/token/VidEdudConfig.h"

namespace vintral {

/// The token race open every Monday from 00:00 UTC for two days, then a day of cooldown: three stages of an hour,
/// each against one bot that tries a level a minute, and 50 coins for a won stage.
inline VidEdudRemoteConfig TokenRaceTestConfig() {
    VidEdudRemoteConfig token;
    token.enabled = true;
    token.occurrences = std::vector<std::optional<WeeklyOccurrence>>{WeeklyOccurrence{}};
    token.botTypes = std::vector<std::optional<VidEdudBotTypeConfig>>{VidEdudBotTypeConfig{0, 60, 0, {}, 0}};
    token.stages.emplace();
    for (int id = 0; id <= 2; ++id) {
        VidEdudStageConfig stage;
        stage.stageId = id;
        stage.stageDurationSeconds = 3600;
        stage.botCount = 1;
        stage.botTypeWeights = std::vector<int>{1};
        stage.rewards = std::vector<std::optional<VidEdudStageConfig::RewardEntry>>{{{0, 50, 0}}};
        token.stages->push_back(stage);
    }
    return token;
}

}  // namespace vintral
