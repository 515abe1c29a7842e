/*
 * Repairs token race settings in place, so that numbers fall within limits and certain missing
 * lists get a value. The remote config's Clamp handles its own fields, then passes down to the
 * occurrences, bot types and stages that are present.
 */
#include "game/races/token/VidEdudConfig.h"

#include <algorithm>

#include "game/races/weekly/WeeklyRaceSchedule.h"

namespace vintral {
namespace {

constexpr int MaxRemainingDays = 20;
constexpr float MinTryIntervalSeconds = 0.1f;
constexpr float RepairedTryIntervalSeconds = 120;
const std::vector<int> DefaultTokenCounts{1, 3, 5, 7};
const std::vector<int> DefaultDifficultyWeights{63, 25, 10, 2};

}  // namespace

void VidEdudBotTypeConfig::Clamp() {
    botType = std::max(botType, 0);
    // Too short an interval jumps to the repaired value, not to the minimum: 0.05 becomes 120,
    // while 0.1 stays.
    if (tryIntervalSeconds < MinTryIntervalSeconds) tryIntervalSeconds = RepairedTryIntervalSeconds;
    successProbabilityPercent = std::clamp(successProbabilityPercent, 0.0f, 100.0f);
    if (!difficultyWeights || difficultyWeights->empty()) {
        difficultyWeights = DefaultDifficultyWeights;
    } else {
        // Negative weights become 0, but a list of nothing but zeros is kept and does not fall
        // back to the defaults.
        for (int& weight : *difficultyWeights) weight = std::max(weight, 0);
    }
    doubleRewardChancePercent = std::clamp(doubleRewardChancePercent, 0, 100);
}

void VidEdudStageConfig::Clamp() {
    stageId = std::max(stageId, 0);
    startUnlimitedLifeSeconds = std::max(startUnlimitedLifeSeconds, 0);
    stageDurationSeconds = std::max(stageDurationSeconds, 1);
    botCount = std::max(botCount, 1);
    // A missing list becomes an empty one, so after Clamp both optionals hold a value.
    if (!botTypeWeights) botTypeWeights.emplace();
    if (!rewards) rewards.emplace();
}

void VidEdudRemoteConfig::Clamp() {
    unlockLevel = std::max(unlockLevel, 1);
    // Keeps the days within 1 to 20: 30 becomes 20, and 0 becomes 1.
    maxAllowedRemainingDays = std::max(std::min(maxAllowedRemainingDays, MaxRemainingDays), 1);
    if (!hardLevelsTokenCounts || hardLevelsTokenCounts->empty()) {
        hardLevelsTokenCounts = DefaultTokenCounts;
    } else {
        for (int& count : *hardLevelsTokenCounts) count = std::max(count, 1);
    }
    if (occurrences) {
        for (auto& occurrence : *occurrences) {
            if (occurrence) WeeklyRaceSchedule::ClampOccurrence(*occurrence);
        }
    }
    if (botTypes) {
        for (auto& type : *botTypes) {
            if (type) type->Clamp();
        }
    }
    if (stages) {
        for (auto& stage : *stages) {
            if (stage) stage->Clamp();
        }
    }
}

}  // namespace vintral
