/*
 * Reads the active day from the device store, names it for analytics and leads out of the daily
 * scene. The day is not cached, so an event carries the date stored at the moment it is sent.
 * Leaving raises the calendar flag, opens the cover and only then schedules the load.
 */
#include "game/daily/scene/DailySceneFlow.h"

#include <array>

#include "engine/core/Strings.h"
#include "game/daily/menu/DailyPuzzleMainButtonController.h"
#include "game/daily/records/DailyPuzzleProgress.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/Prefs.h"
#include "game/foundation/startup/GameLoading.h"

namespace vintral::DailyPuzzleSystem {
namespace {

constexpr std::array<std::string_view, 12> MonthNames = {"january",   "february", "march",    "april",
                                                         "may",       "june",     "july",     "august",
                                                         "september", "october",  "november", "december"};

}  // namespace

std::string FormatLevelId(std::string_view activeDate) {
    if (activeDate.empty()) return {};
    const std::optional<DateTime> date = DateTime::Parse(activeDate);
    if (!date) return std::string(activeDate);
    // The month is an index from 0 and the day is not padded: "2025-03-05" gives "march_5".
    return fmt::format("{0}_{1}", MonthNames[date->Month() - 1], date->Day());
}

std::string ActiveDateText() {
    return Prefs::GetString(DailyPuzzleKeys::ActiveDate);
}

std::optional<DateTime> ActiveDate() {
    const std::string text = ActiveDateText();
    // Both an empty text and one that does not parse give no date, so callers need a single test.
    return text.empty() ? std::nullopt : DateTime::Parse(text);
}

void SendDailyEvent(std::string_view name) {
    AnalyticsManager::Event(name, PlayerData::LevelNumber(),
                            Params::New().Set("type", "daily_jam").Set("level_id", FormatLevelId(ActiveDateText())));
}

void LeaveForScene(Component& owner, const Ref<GameLoading>& cover, std::string sceneName) {
    DailyPuzzleMainButtonController::AutoOpenCalendar = true;
    if (cover) cover->OpenForDailyPuzzle();
    // The name is captured by value, because the parameter is gone when the call runs half a
    // second later.
    owner.CallAfter(SceneChangeDelay, [sceneName] { Scenes::Load(sceneName); });
}

bool WasEnteredWithRewarded() {
    return *DailyPuzzleMainButtonController::EnteredWithRewarded;
}

}  // namespace vintral::DailyPuzzleSystem
