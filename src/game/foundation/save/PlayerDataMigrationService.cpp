#include "game/foundation/save/PlayerDataMigrationService.h"

#include "engine/core/DateTime.h"
#include "engine/core/Strings.h"
#include "game/Game.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/levels/lives/LifeTimerController.h"

namespace vintral::PlayerDataMigrationService {
namespace {

void MigrateTo(std::string_view version, std::string_view eventName, void (*migrate)()) {
    const Version stored = ParseVersion(PlayerData::MigrationVersion.Get());
    if (stored >= ParseVersion(version)) return;

    migrate();
    AnalyticsManager::Event(eventName, PlayerData::LevelNumber(),
                            Params::New().Set("previous_data_version", Join(stored, ".")));
    PlayerData::MigrationVersion.Set(version);
}

void RefillLivesAndStopTimer() {
    PlayerData::CurrentLifeCount.Set(LifeTimerController::MaxLifeCount());
    PlayerData::NewLifeTimerStartTime.Set(0);
    PlayerData::IsTimerActive.Set(0);
}

/// The daily puzzle's progress moves the old device-only keys of a month into its record as it is asked about them.
void FoldRecentMonthsIntoCloud() {
    const DateTime thisMonth = DateTime::UtcNow();
    const DateTime monthBefore = thisMonth.AddMonths(-1);
    DailyProgressMonthFolding.Run(thisMonth.Year(), thisMonth.Month());
    DailyProgressMonthFolding.Run(monthBefore.Year(), monthBefore.Month());
}

}  // namespace

Version ParseVersion(std::string_view text) {
    const Version version = SplitInts(text, '.');
    const bool isValid = version.size() == Split(text, '.').size() && version.size() >= 2 && version.size() <= 4 &&
                         std::ranges::min(version) >= 0;
    return isValid ? version : Version{0, 0, 0};
}

void MigrateLifeTimerStartTimeIfNeeded() {
    MigrateTo("1.19.1", "migrate_life_timer_start_time_if_needed", &RefillLivesAndStopTimer);
}

void MigrateDailyPuzzleProgressToCloudIfNeeded() {
    MigrateTo("1.25.0", "migrate_daily_puzzle_progress_to_cloud", &FoldRecentMonthsIntoCloud);
}

}  // namespace vintral::PlayerDataMigrationService
