/*
 * Offers developer actions on the daily puzzle as static functions bound to buttons. They work on
 * the device store and the player's record directly, flush the store after writing, and log what
 * was done. Completing a level is the exception: it goes through the live DailyPuzzleCompleted and
 * touches no key here.
 */
#include "game/daily/TamselDailyPuzzleWrapper.h"

#include <fmt/format.h>

#include "engine/core/DateTime.h"
#include "engine/store/Store.h"
#include "game/daily/calendar/CalendarUI.h"
#include "game/daily/levels/PixelArtViewer.h"
#include "game/daily/menu/DailyPuzzleMainButtonController.h"
#include "game/daily/records/DailyPuzzlePlayerData.h"
#include "game/daily/records/DailyPuzzleProgress.h"
#include "game/daily/screens/DailyPuzzleCompleted.h"
#include "game/foundation/debug/DebugConsole.h"
#include "game/foundation/save/PlayerData.h"

namespace vintral {
namespace {

// Registers a factory, so the page object is made when the lambda is called and not at program
// start.
[[maybe_unused]] const bool added =
    DebugCategories().Add("Daily Puzzle", [] { return std::make_unique<TamselDailyPuzzleWrapper>(); });

constexpr int MonthsInYear = 12;

template <class... Args>
void Info(fmt::format_string<Args...> line, Args&&... args) {
    // The caller's line is formatted first and passed in as an argument, so braces inside its
    // values are not read as placeholders.
    Log::Info("[{}] {}", DebugConsole::Name, fmt::format(line, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> line, Args&&... args) {
    Log::Warning("[{}] {}", DebugConsole::Name, fmt::format(line, std::forward<Args>(args)...));
}

/// Deletes the key when it is there, and tells whether it was.
bool Take(const std::string& key) {
    // The check comes before the delete because the callers add the result to their totals: a
    // missing key counts 0, a deleted one 1.
    if (!engine::Store::Has(key)) return false;
    engine::Store::Delete(key);
    return true;
}

}  // namespace

void TamselDailyPuzzleWrapper::DeclareOptions(DebugOptions& options) {
    options.Button("ResetDailyPuzzle", ResetDailyPuzzle)
        .Button("UnlockAllDays", UnlockAllDays)
        .Button("ToggleRewardedAds", ToggleRewardedAds)
        .Labelled("Skip Rewarded Ads")
        .Button("CompleteCurrentLevel", CompleteCurrentLevel)
        .Labelled("Complete Current Level")
        .Button("PixelArtReaderTest", DailyPuzzleSystem::PixelArtViewer::Show);
}

// Works in two stages: first the old store keys of the current year are deleted, then the record
// itself is put back to its default. The flush comes last so that it covers the deletions too.
void TamselDailyPuzzleWrapper::ResetDailyPuzzle() {
    const int year = DateTime::Now().Year();
    const DateTime firstDay = DateTime::Utc(year, 1, 1);
    auto eachDay = [&](const auto& visit) {
        // Steps by days until the year changes, so leap years need no special case: 29 February is
        // visited when it exists.
        for (DateTime day = firstDay; day.Year() == year; day = day.AddDays(1)) visit(DailyPuzzleProgress::DayKey(day));
    };
    auto prefixed = [](std::string_view prefix, std::string_view rest) { return fmt::format("{}{}", prefix, rest); };

    int solved = 0;
    eachDay([&](const std::string& day) { solved += Take(prefixed(SolvedPrefix, day)); });
    int chests = 0;
    for (int month = 1; month <= MonthsInYear; ++month) {
        const std::string suffix = DailyPuzzleProgress::MonthSuffix(year, month);
        engine::Store::Delete(prefixed(PreCompletedCountPrefix, suffix));
        // The number of chests in a month is not looked up. Indexes 0 to 15 are tried for each of
        // the 12 months, 192 keys in all, and the total counts just those that were there.
        for (int chest = 0; chest < DailyPuzzleChestIndexUpperBound; ++chest) {
            chests += Take(prefixed(ChestClaimedPrefix, DailyPuzzleProgress::ChestKey(suffix, chest)));
        }
    }
    eachDay([&](const std::string& day) { engine::Store::Delete(prefixed(TodayFreeUsedPrefix, day)); });
    for (std::string_view key : {ActiveDateKey, ActiveLevelKey, AutoLoadActiveKey}) engine::Store::Delete(key);

    // The record is replaced whole, whereas the key loops above cover a single year.
    PlayerData::DailyPuzzlePlayerDataJson.Set(DailyPuzzlePlayerData::JsonDefault());
    *DailyPuzzleMainButtonController::AutoOpenCalendar = false;
    engine::Store::Flush();
    Info(
        "ResetDailyPuzzle: {} solved + 12 pre-count + {} chest claimed + 4 state key removed. Active month starts "
        "from scratch.",
        solved, chests);
}

void TamselDailyPuzzleWrapper::UnlockAllDays() {
    engine::Store::SetInt(DebugUnlockAllKey, 1);
    engine::Store::Flush();
    // Hidden calendars are rebuilt as well, or one opened later could still show its days as
    // locked.
    for (const Ref<CalendarUI>& calendar : Scenes::FindAll<CalendarUI>(Inactive::Include)) calendar->RebuildCalendar();
    Info("Unlocked all days");
}

void TamselDailyPuzzleWrapper::ToggleRewardedAds() {
    // An absent key reads as 0, so the first press turns skipping on.
    const bool wasOn = engine::Store::GetInt(SkipRewardedAdsKey, 0) == 1;
    engine::Store::SetInt(SkipRewardedAdsKey, wasOn ? 0 : 1);
    engine::Store::Flush();
    Info("ToggleRewardedAds: {}", wasOn ? "True" : "False");
}

void TamselDailyPuzzleWrapper::CompleteCurrentLevel() {
    const auto completed = DailyPuzzleCompleted::Instance();
    // The instance is missing when no daily level is open; the button then warns and changes
    // nothing.
    if (!completed) {
        Warning("CompleteCurrentLevel: DailyPuzzleCompleted.Instance yok. Aktif bir DailyPuzzle level'i acik olmali.");
        return;
    }
    completed->DebugComplete();
    Info("CompleteCurrentLevel tetiklendi.");
}

}  // namespace vintral
