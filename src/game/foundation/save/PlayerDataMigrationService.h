#pragma once

#include <functional>
#include <string_view>
#include <vector>

/// Brings the saves of older versions up to date, each step once, steered by PlayerData::MigrationVersion.
namespace vintral::PlayerDataMigrationService {

/// Two to four numbers. They compare one by one, and one that is left out is lower than any that is given.
using Version = std::vector<int>;

/// What is not a dotted version counts as 0.0.0.
Version ParseVersion(std::string_view text);

void MigrateLifeTimerStartTimeIfNeeded();
/// Moves the old device-only daily-puzzle keys of this month and the month before into the daily puzzle's record, with
/// the daily puzzle's own `foldMonth`. The daily puzzle runs it as its start-up step.
void MigrateDailyPuzzleProgressToCloudIfNeeded(const std::function<void(int year, int month)>& foldMonth);

}  // namespace vintral::PlayerDataMigrationService
