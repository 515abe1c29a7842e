/*
 * Runs each migration through MigrateTo, which compares the stored version with the step's own and
 * raises it afterwards. The steps share that one version, so they must run in ascending order:
 * once 1.25.0 is stored, the 1.19.1 step is skipped.
 */
#include "game/foundation/save/PlayerDataMigrationService.h"

#include "engine/core/DateTime.h"
#include "engine/core/Strings.h"
#include "game/Game.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/levels/lives/LifeTimerController.h"

namespace vintral::PlayerDataMigrationService {
namespace {

void MigrateTo(std::string_view version, std::string_view eventName, const std::function<void()>& migrate) {
    const Version stored = ParseVersion(PlayerData::MigrationVersion.Get());
    // Compared as numbers, so 1.9.0 comes before 1.19.1, which a text comparison would reverse.
    if (stored >= ParseVersion(version)) return;

    migrate();
    AnalyticsManager::Event(eventName, PlayerData::LevelNumber(),
                            Params::New().Set("previous_data_version", Join(stored, ".")));
    // Set after the work, so a step that throws is tried again on the next call.
    PlayerData::MigrationVersion.Set(version);
}

void RefillLivesAndStopTimer() {
    PlayerData::CurrentLifeCount.Set(LifeTimerController::MaxLifeCount());
    PlayerData::NewLifeTimerStartTime.Set(0);
    PlayerData::IsTimerActive.Set(0);
}

}  // namespace

Version ParseVersion(std::string_view text) {
    const Version version = SplitInts(text, '.');
    // The size checks come before the minimum, which needs a non-empty range.
    const bool isValid = version.size() == Split(text, '.').size() && version.size() >= 2 && version.size() <= 4 &&
                         std::ranges::min(version) >= 0;
    return isValid ? version : Version{0, 0, 0};
}

void MigrateLifeTimerStartTimeIfNeeded() {
    MigrateTo("1.19.1", "migrate_life_timer_start_time_if_needed", &RefillLivesAndStopTimer);
}

void MigrateDailyPuzzleProgressToCloudIfNeeded(const std::function<void(int year, int month)>& foldMonth) {
    MigrateTo("1.25.0", "migrate_daily_puzzle_progress_to_cloud", [&] {
        const DateTime thisMonth = DateTime::UtcNow();
        // In January this gives December of the year before, hence the year passed with each
        // month.
        const DateTime monthBefore = thisMonth.AddMonths(-1);
        foldMonth(thisMonth.Year(), thisMonth.Month());
        foldMonth(monthBefore.Year(), monthBefore.Month());
    });
}

}  // namespace vintral::PlayerDataMigrationService
