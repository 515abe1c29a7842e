#pragma once

#include <string_view>

#include "game/daily/records/DailyPuzzleProgress.h"
#include "game/foundation/registry/DebugCategories.h"

namespace vintral {

/// The daily puzzle's page of the developer menu: the year's progress forgotten, every day open, the adverts skipped,
/// the open day solved, and the viewer of how a picture is read as knots.
class TamselDailyPuzzleWrapper final : public DebugOptionSet {
public:
    // The keys of the device store that the daily puzzle read before its progress moved into its record; a reset
    // deletes them too, or they would be carried into the record again.
    static constexpr std::string_view SolvedPrefix = DailyPuzzleProgress::LegacySolvedKeyPrefix;
    static constexpr std::string_view PreCompletedCountPrefix = DailyPuzzleKeys::PreCompletedCountPrefix;
    static constexpr std::string_view ChestClaimedPrefix = DailyPuzzleProgress::LegacyChestClaimedKeyPrefix;
    static constexpr std::string_view TodayFreeUsedPrefix = DailyPuzzleProgress::LegacyFreeUsedKeyPrefix;
    static constexpr std::string_view ActiveDateKey = DailyPuzzleKeys::ActiveDate;
    static constexpr std::string_view ActiveLevelKey = DailyPuzzleKeys::ActiveLevel;
    static constexpr std::string_view AutoLoadActiveKey = DailyPuzzleKeys::AutoLoadActive;
    static constexpr std::string_view DebugUnlockAllKey = DailyPuzzleKeys::DebugUnlockAll;
    static constexpr std::string_view SkipRewardedAdsKey = DailyPuzzleKeys::SkipRewardedAds;
    /// A month has fewer chests than this.
    static constexpr int DailyPuzzleChestIndexUpperBound = 16;

    std::string_view CategoryText() const override { return "Daily Puzzle"; }
    void DeclareOptions(DebugOptions& options) override;

    /// Forgets every solved day, claimed chest and free play of the device's current year.
    static void ResetDailyPuzzle();
    static void UnlockAllDays();
    static void ToggleRewardedAds();
    static void CompleteCurrentLevel();
};

}  // namespace vintral
