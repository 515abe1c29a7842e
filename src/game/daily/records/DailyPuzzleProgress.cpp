/*
 * Answers and records the daily puzzle's progress as string keys in the lists of one saved record.
 * Queries go through `AskCarryingOver`, which can also write, and marks go through `Mark`. Both
 * load the whole record, touch a single list and store the record again, so no progress is held
 * here between calls. A member pointer picks the list, which lets days, chests and free plays
 * share the same two functions.
 */
#include "game/daily/records/DailyPuzzleProgress.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/Game.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/Prefs.h"
#include "game/foundation/save/RecordJson.h"
#include "game/foundation/time/ServerTimeProvider.h"

namespace vintral {
namespace {

using List = std::vector<std::string> DailyPuzzlePlayerData::*;

/// The chests that the start-up migration asks about in each month.
constexpr int FoldedChestCount = 4;

bool Contains(const std::vector<std::string>& keys, std::string_view key) {
    return std::ranges::find(keys, key) != keys.end();
}

/// Whether the record's list holds `key`; else whether the old key holds 1, in which case it joins the list.
bool AskCarryingOver(List list, const std::string& key, std::string_view legacyPrefix) {
    DailyPuzzlePlayerData data = DailyPuzzleProgress::Read();
    if (Contains(data.*list, key)) return true;
    // The default of 0 makes an absent old key answer no without a write. If
    // "DailyPuzzle_Solved_2025-11-07" holds 1, the day joins the list, and once that is saved the
    // next query already returns at the test above.
    if (Prefs::GetInt(std::string(legacyPrefix) + key, 0) != 1) return false;
    (data.*list).push_back(key);
    DailyPuzzleProgress::Write(data);
    return true;
}

void Mark(List list, const std::string& key) {
    DailyPuzzlePlayerData data = DailyPuzzleProgress::Read();
    // A second mark of the same key ends here, which keeps the list free of duplicates, in the
    // order of the first marks, and spares a write.
    if (Contains(data.*list, key)) return;
    (data.*list).push_back(key);
    DailyPuzzleProgress::Write(data);
}

}  // namespace

DateTime DailyPuzzleProgress::Today() {
    return ServerTimeProvider::UtcNowOrDevice().Date();
}

std::string DailyPuzzleProgress::DayKey(DateTime date) {
    return date.ToString(DateFormat);
}

std::string DailyPuzzleProgress::MonthSuffix(DateTime date) {
    return MonthSuffix(date.Year(), date.Month());
}

std::string DailyPuzzleProgress::MonthSuffix(int year, int month) {
    // Padded to four and two digits: March 2025 gives "2025-03", the same start as that month's
    // day keys.
    return fmt::format("{:04}-{:02}", year, month);
}

std::string DailyPuzzleProgress::ChestKey(std::string_view monthSuffix, int index) {
    return fmt::format("{}_{}", monthSuffix, index);
}

bool DailyPuzzleProgress::IsDebugSwitchOn(std::string_view key) {
    const Ref<RemoteManager> remote = RemoteManager::Instance();
    return remote && remote->debugMode && Prefs::GetInt(key, 0) == 1;
}

DailyPuzzlePlayerData DailyPuzzleProgress::Read() {
    // A bad member, such as a list that is null, reads as empty and keeps the others, once neither the copy nor the
    // mirror holds the record whole.
    return PlayerData::DailyPuzzlePlayerDataJson.Load<DailyPuzzlePlayerData>(
        "[DailyPuzzleProgress] Deserialize failed: ", DailyPuzzlePlayerData::Default());
}

void DailyPuzzleProgress::Write(const DailyPuzzlePlayerData& data) {
    // A record that does not write leaves the saved one as it was.
    const std::string text = RecordJson(data, "[DailyPuzzleProgress] Serialize failed: ");
    if (text.empty()) return;
    PlayerData::DailyPuzzlePlayerDataJson.Set(text);
}

bool DailyPuzzleProgress::IsSolved(DateTime date) {
    return AskCarryingOver(&DailyPuzzlePlayerData::SolvedDates, DayKey(date), LegacySolvedKeyPrefix);
}

void DailyPuzzleProgress::MarkSolved(DateTime date) {
    Mark(&DailyPuzzlePlayerData::SolvedDates, DayKey(date));
}

int DailyPuzzleProgress::CountSolvedInMonth(int year, int month) {
    int solved = 0;
    // Days are asked through `IsSolved`, so that one known only by its old key counts too.
    // Counting can therefore write the record, once for each day carried over.
    for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day) {
        if (IsSolved(DateTime(year, month, day))) ++solved;
    }
    return solved;
}

bool DailyPuzzleProgress::IsChestClaimed(std::string_view monthSuffix, int index) {
    return AskCarryingOver(&DailyPuzzlePlayerData::ClaimedChests, ChestKey(monthSuffix, index),
                           LegacyChestClaimedKeyPrefix);
}

void DailyPuzzleProgress::MarkChestClaimed(std::string_view monthSuffix, int index) {
    Mark(&DailyPuzzlePlayerData::ClaimedChests, ChestKey(monthSuffix, index));
}

bool DailyPuzzleProgress::IsTodayFreeUsed(DateTime date) {
    return AskCarryingOver(&DailyPuzzlePlayerData::FreeUsedDates, DayKey(date), LegacyFreeUsedKeyPrefix);
}

void DailyPuzzleProgress::MarkTodayFreeUsed(DateTime date) {
    Mark(&DailyPuzzlePlayerData::FreeUsedDates, DayKey(date));
}

void DailyPuzzleProgress::FoldMonthIntoCloud(int year, int month) {
    // A month of 30 days makes 30 × 2 + 4 = 64 queries, and each loads the record. Only keys found
    // in the old form cause a write, so a repeated run over a month already carried over changes
    // nothing.
    for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day) {
        const DateTime date(year, month, day);
        IsSolved(date);
        IsTodayFreeUsed(date);
    }
    const std::string suffix = MonthSuffix(year, month);
    for (int index = 0; index < FoldedChestCount; ++index) IsChestClaimed(suffix, index);
}

}  // namespace vintral
