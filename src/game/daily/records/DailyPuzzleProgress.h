#pragma once

#include "engine/core/DateTime.h"
#include "game/Game.h"
#include "game/daily/records/DailyPuzzlePlayerData.h"

namespace vintral {

/// The daily puzzle's keys of the device store, kept beside its saved record.
namespace DailyPuzzleKeys {
/// The day being played, as a day key; a day started before midnight and solved after counts for its own day.
inline constexpr std::string_view ActiveDate = "DailyPuzzle_ActiveDate";
/// The day of the month of the active date.
inline constexpr std::string_view ActiveLevel = "DailyPuzzle_ActiveLevel";
/// Followed by a month suffix: a day of that month was just solved, and a newly reached chest waits to be paid.
inline constexpr std::string_view PreCompletedCountPrefix = "DailyPuzzle_PreCompletedCount_";
inline constexpr std::string_view HasSeenCalendar = "DailyPuzzle_HasSeenCalendar";
inline constexpr std::string_view AutoLoadActive = "DailyPuzzle_AutoLoadActive";
inline constexpr std::string_view DebugUnlockAll = "DailyPuzzle_DebugUnlockAll";
inline constexpr std::string_view SkipRewardedAds = "DailyPuzzle_SkipRewardedAds";
}  // namespace DailyPuzzleKeys

/// The daily puzzle's progress: solved days, claimed month chests and used free plays. Every call reads the saved
/// record afresh and writes it before it returns. The keys of earlier versions are carried into the record the first
/// time a query finds them; the old keys stay where they are.
class DailyPuzzleProgress {
public:
    static constexpr std::string_view DateFormat = "yyyy-MM-dd";
    static constexpr std::string_view LegacySolvedKeyPrefix = "DailyPuzzle_Solved_";
    static constexpr std::string_view LegacyFreeUsedKeyPrefix = "DailyPuzzle_TodayFreeUsed_";
    static constexpr std::string_view LegacyChestClaimedKeyPrefix = "DailyPuzzle_ChestClaimed_";

    /// The day of the daily puzzle: the UTC date of the time service once it has answered, else of the device.
    static DateTime Today();
    /// "2025-11-07": only the date counts.
    static std::string DayKey(DateTime date);
    /// "2025-11", for the month of `date`.
    static std::string MonthSuffix(DateTime date);
    static std::string MonthSuffix(int year, int month);
    /// "2025-11_0".
    static std::string ChestKey(std::string_view monthSuffix, int index);
    /// Whether "DailyPuzzle_DebugUnlockAll" or "DailyPuzzle_SkipRewardedAds" is on. They are honoured only while the
    /// developer's mode is on, since anyone who can write the store could set them.
    static bool IsDebugSwitchOn(std::string_view key);

    static DailyPuzzlePlayerData Read();
    static void Write(const DailyPuzzlePlayerData& data);

    static bool IsSolved(DateTime date);
    static void MarkSolved(DateTime date);
    static int CountSolvedInMonth(int year, int month);
    static bool IsChestClaimed(std::string_view monthSuffix, int index);
    static void MarkChestClaimed(std::string_view monthSuffix, int index);
    /// Answers for any date, not only today.
    static bool IsTodayFreeUsed(DateTime date);
    static void MarkTodayFreeUsed(DateTime date);

    /// Asks about every day and the first chests of a month, for the side effect of carrying the old keys over.
    static void FoldMonthIntoCloud(int year, int month);
};

}  // namespace vintral
