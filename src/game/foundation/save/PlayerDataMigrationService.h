#pragma once

#include <string_view>
#include <vector>

/// Brings the saves of older versions up to date, each step once, steered by PlayerData::MigrationVersion.
namespace vintral::PlayerDataMigrationService {

/// Two to four numbers. They compare one by one, and one that is left out is lower than any that is given.
using Version = std::vector<int>;

/// What is not a dotted version counts as 0.0.0.
Version ParseVersion(std::string_view text);

void MigrateLifeTimerStartTimeIfNeeded();
void MigrateDailyPuzzleProgressToCloudIfNeeded();

}  // namespace vintral::PlayerDataMigrationService
