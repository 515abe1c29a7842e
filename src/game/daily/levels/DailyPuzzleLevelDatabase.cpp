/*
 * Finds a daily level's text by month and day. ReadFolder walks the days of a leap year and notes
 * only whether each has a file; GetLevelForDay reads that file when the text is wanted.
 * GetLevelForDate looks in the shared replacement map first and then in the month's entry.
 */
#include "game/daily/levels/DailyPuzzleLevelDatabase.h"

#include <fmt/format.h>

#include "engine/core/Paths.h"

namespace vintral::DailyPuzzleSystem {
namespace {

/// Any leap year: the database holds 29 February.
constexpr int LeapYear = 2024;

std::string DayFile(int month, int day) {
    return fmt::format("{:02}-{:02}.json", month, day);
}

}  // namespace

LevelText MonthlyPuzzleLevels::GetLevelForDay(int day) const {
    if (day < 1 || day > DayCount()) return std::nullopt;
    const LevelText& level = dayLevels[day - 1];
    // In a month with a folder the stored text only marks that a file exists, so the file is read
    // on each call. Without a folder the stored text is itself the level.
    if (!level || folder.empty()) return level;
    return engine::Paths::ReadFile(folder / DayFile(month, day));
}

const MonthlyPuzzleLevels* DailyPuzzleLevelDatabase::GetMonth(int month) const {
    for (const std::optional<MonthlyPuzzleLevels>& entry : months) {
        if (entry && entry->month == month) return &*entry;
    }
    return nullptr;
}

LevelText DailyPuzzleLevelDatabase::GetLevelForDate(engine::DateTime date) const {
    const std::map<int, std::string>& served = Replacements();
    // The key for 29 February is 2 * 100 + 29 = 229. A replacement is served even for a day that
    // has no file.
    if (const auto found = served.find(date.Month() * 100 + date.Day()); found != served.end()) return found->second;
    const MonthlyPuzzleLevels* month = GetMonth(date.Month());
    return month ? month->GetLevelForDay(date.Day()) : std::nullopt;
}

DailyPuzzleLevelDatabase DailyPuzzleLevelDatabase::ReadFolder(const std::filesystem::path& folder) {
    DailyPuzzleLevelDatabase database;
    for (int month = 1; month <= 12; ++month) {
        MonthlyPuzzleLevels levels{.month = month, .folder = folder};
        for (int day = 1; day <= engine::DateTime::DaysInMonth(LeapYear, month); ++day) {
            std::error_code error;
            // With an error code passed in, a missing folder gives false for its days instead of
            // throwing.
            const bool found = std::filesystem::is_regular_file(folder / DayFile(month, day), error);
            // Days without a file are pushed too, which keeps each day at index day - 1.
            levels.dayLevels.push_back(found ? LevelText("") : std::nullopt);
        }
        database.months.emplace_back(std::move(levels));
    }
    return database;
}

std::map<int, std::string>& DailyPuzzleLevelDatabase::Replacements() {
    // Kept over a restart of the app, as the files that it stands for are.
    static std::map<int, std::string> served;
    return served;
}

const DailyPuzzleLevelDatabase& DailyPuzzleLevelDatabase::Shipped() {
    static const DailyPuzzleLevelDatabase shipped = ReadFolder(engine::Paths::Asset("levels/daily"));
    return shipped;
}

}  // namespace vintral::DailyPuzzleSystem
