#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

/// Where a date finds its daily level: by its month and day alone, so that one file serves that day of every year.
namespace vintral::DailyPuzzleSystem {

/// A level file's text; an empty place has none.
using LevelText = std::optional<std::string>;

/// The levels of one month, by day: element 0 is the 1st.
struct MonthlyPuzzleLevels {
    int month = 1;
    std::vector<LevelText> dayLevels;
    /// Where the days' files lie, for a month read from a folder: `dayLevels` then holds an empty text for each day
    /// that has a file, whose text is read when it is asked for, so that a year of levels is not held in memory.
    std::filesystem::path folder;

    int Month() const { return month; }
    int DayCount() const { return static_cast<int>(dayLevels.size()); }
    /// Nothing for a day outside 1 to `DayCount()`, or an empty place.
    LevelText GetLevelForDay(int day) const;
};

/// The months. Entries may be missing and come in any order; the first entry of a month is the one used.
struct DailyPuzzleLevelDatabase {
    std::vector<std::optional<MonthlyPuzzleLevels>> months;

    const MonthlyPuzzleLevels* GetMonth(int month) const;
    LevelText GetLevelForDate(engine::DateTime date) const;
    bool HasLevelForDate(engine::DateTime date) const { return GetLevelForDate(date).has_value(); }

    /// The shipped levels, found once: "levels/daily/MM-DD.json" for each day of a year with 29 February. A day
    /// without its file has no level.
    static const DailyPuzzleLevelDatabase& Shipped();
    /// Finds the days of a folder laid out as the shipped one, whose texts are read as they are asked for.
    static DailyPuzzleLevelDatabase ReadFolder(const std::filesystem::path& folder);
    /// Texts that tests serve in place of a day's file, by month * 100 + day, for every database. They outlive a
    /// restart of the app.
    static std::map<int, std::string>& Replacements();
};

}  // namespace vintral::DailyPuzzleSystem
