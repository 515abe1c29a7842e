/*
 * Covers the data behind the daily puzzle: the player's progress, the remote config, and the
 * levels by date. Progress is one JSON text in PlayerData that DailyPuzzleProgress reads and
 * rewrites, and it also takes in single keys of an older form from Prefs. The remote config is
 * parsed from a variable and corrected in a separate step. Levels are found by month and day,
 * either in lists held in memory or in a folder whose files are read when a day is asked for.
 */
#include "engine/core/Calendar.h"
#include "engine/core/Paths.h"
#include "game/daily/levels/DailyPuzzleLevelData.h"
#include "game/daily/levels/DailyPuzzleLevelDatabase.h"
#include "game/daily/records/DailyPuzzleProgress.h"
#include "game/daily/records/DailyPuzzleRemoteConfig.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/Prefs.h"
#include "services/publisher/RemoteConfig.h"
#include "support/AppTest.h"

namespace vintral {
namespace {

using namespace DailyPuzzleSystem;
using DailyRecordsTest = AppTest;

const DateTime Nov7 = DateTime::Utc(2025, 11, 7);

TEST_F(DailyRecordsTest, AFreshRecordIsEmptyAndAMarkIsKeptOnce) {
    EXPECT_EQ(PlayerData::DailyPuzzlePlayerDataJson.Get(),
              R"({"SolvedDates":[],"ClaimedChests":[],"FreeUsedDates":[]})");
    EXPECT_FALSE(DailyPuzzleProgress::IsSolved(Nov7));
    EXPECT_FALSE(DailyPuzzleProgress::IsChestClaimed("2025-11", 0));
    EXPECT_FALSE(DailyPuzzleProgress::IsTodayFreeUsed(Nov7));
    EXPECT_EQ(DailyPuzzleProgress::CountSolvedInMonth(2025, 11), 0);

    // A time of 23:00 falls on the same day key as midnight, so the second mark adds nothing.
    DailyPuzzleProgress::MarkSolved(Nov7.AddSeconds(3600 * 23));
    DailyPuzzleProgress::MarkSolved(Nov7);
    DailyPuzzleProgress::MarkSolved(DateTime::Utc(2025, 11, 30));
    DailyPuzzleProgress::MarkSolved(DateTime::Utc(2025, 12, 1));
    DailyPuzzleProgress::MarkChestClaimed("2025-11", 10);
    DailyPuzzleProgress::MarkTodayFreeUsed(Nov7);
    Step();
    // After the restart the record has to come from what was saved, not from memory.
    Restart();
    const DailyPuzzlePlayerData data = DailyPuzzleProgress::Read();
    EXPECT_EQ(data.SolvedDates, (std::vector<std::string>{"2025-11-07", "2025-11-30", "2025-12-01"}));
    EXPECT_EQ(data.ClaimedChests, std::vector<std::string>{"2025-11_10"});
    EXPECT_EQ(data.FreeUsedDates, std::vector<std::string>{"2025-11-07"});
    // The 7th and the 30th count; 1 December belongs to the next month.
    EXPECT_EQ(DailyPuzzleProgress::CountSolvedInMonth(2025, 11), 2);
    EXPECT_TRUE(DailyPuzzleProgress::IsChestClaimed("2025-11", 10));
    // The key 2025-11_1 is the beginning of the stored 2025-11_10, so this holds only if whole
    // keys are compared.
    EXPECT_FALSE(DailyPuzzleProgress::IsChestClaimed("2025-11", 1));
}

TEST_F(DailyRecordsTest, AnOldKeyHoldingOneJoinsTheRecordAndStays) {
    Prefs::SetInt("DailyPuzzle_Solved_2024-03-05", 1);
    // Only the value 1 counts as a mark, so the 2 leaves this day unsolved.
    Prefs::SetInt("DailyPuzzle_Solved_2024-03-06", 2);
    Prefs::SetInt("DailyPuzzle_ChestClaimed_2025-11_3", 1);
    Prefs::SetInt("DailyPuzzle_TodayFreeUsed_2024-03-05", 1);
    // Asking is enough to bring an old mark into the record, as the reads below show; the old key
    // itself is left in place.
    EXPECT_TRUE(DailyPuzzleProgress::IsSolved(DateTime::Utc(2024, 3, 5)));
    EXPECT_FALSE(DailyPuzzleProgress::IsSolved(DateTime::Utc(2024, 3, 6)));
    EXPECT_TRUE(DailyPuzzleProgress::IsChestClaimed("2025-11", 3));
    EXPECT_EQ(DailyPuzzleProgress::Read().SolvedDates, std::vector<std::string>{"2024-03-05"});
    EXPECT_EQ(DailyPuzzleProgress::Read().ClaimedChests, std::vector<std::string>{"2025-11_3"});
    EXPECT_EQ(Prefs::GetInt("DailyPuzzle_Solved_2024-03-05"), 1);

    // Nobody has asked about the free use of 5 March yet, so it is the fold that brings it in. The
    // solve, already in the record, is not added twice, and the key holding 2 is passed over.
    DailyPuzzleProgress::FoldMonthIntoCloud(2024, 3);
    EXPECT_EQ(DailyPuzzleProgress::Read().FreeUsedDates, std::vector<std::string>{"2024-03-05"});
    EXPECT_EQ(DailyPuzzleProgress::Read().SolvedDates, std::vector<std::string>{"2024-03-05"});
}

TEST_F(DailyRecordsTest, UnreadableTextReadsAsEmptyAndTheNextMarkReplacesIt) {
    PlayerData::DailyPuzzlePlayerDataJson.Set("{not json");
    EXPECT_FALSE(DailyPuzzleProgress::IsSolved(Nov7));
    EXPECT_TRUE(WasLogged("[DailyPuzzleProgress] Deserialize failed: "));
    // Marking starts from the empty record that the bad text was read as, and writes a sound one
    // over it.
    DailyPuzzleProgress::MarkSolved(Nov7);
    EXPECT_EQ(DailyPuzzleProgress::Read().SolvedDates, std::vector<std::string>{"2025-11-07"});

    // A null list reads as empty without spoiling its neighbour.
    PlayerData::DailyPuzzlePlayerDataJson.Set(R"({"SolvedDates":null,"ClaimedChests":["2025-11_0"]})");
    EXPECT_TRUE(DailyPuzzleProgress::Read().SolvedDates.empty());
    EXPECT_TRUE(DailyPuzzleProgress::IsChestClaimed("2025-11", 0));
    // No text at all, or valid JSON that is not an object, gives an empty record as well.
    for (const char* text : {"", "null", "[1,2]", "7"}) {
        PlayerData::DailyPuzzlePlayerDataJson.Set(text);
        EXPECT_TRUE(DailyPuzzleProgress::Read().SolvedDates.empty()) << text;
    }
}

TEST_F(DailyRecordsTest, TodayIsTheUtcDateOfTheTimeServiceOrElseOfTheDevice) {
    // With the device clock pinned, the date no longer depends on when the test runs.
    Calendar::PinDevice(DateTime::Utc(2025, 11, 8, 4, 30).Ticks());
    EXPECT_EQ(DailyPuzzleProgress::DayKey(DailyPuzzleProgress::Today()), "2025-11-08");
    EXPECT_EQ(DailyPuzzleProgress::MonthSuffix(DateTime::Utc(2025, 3, 31)), "2025-03");
    // Month and day are padded to two digits, but the chest's index is written as it is.
    EXPECT_EQ(DailyPuzzleProgress::ChestKey("2025-11", 10), "2025-11_10");
}

// A switch needs both its saved value and a RemoteManager in debug mode. The three checks go
// through no manager, debug mode off and debug mode on; the last line shows that each switch has
// its own key.
TEST_F(DailyRecordsTest, TheDeveloperSwitchesCountOnlyInTheDevelopersMode) {
    Prefs::SetInt(DailyPuzzleKeys::DebugUnlockAll, 1);
    EXPECT_FALSE(DailyPuzzleProgress::IsDebugSwitchOn(DailyPuzzleKeys::DebugUnlockAll));
    RemoteManager& remote = Node::Create("remote").Add<RemoteManager>();
    remote.debugMode = false;
    EXPECT_FALSE(DailyPuzzleProgress::IsDebugSwitchOn(DailyPuzzleKeys::DebugUnlockAll));
    remote.debugMode = true;
    EXPECT_TRUE(DailyPuzzleProgress::IsDebugSwitchOn(DailyPuzzleKeys::DebugUnlockAll));
    EXPECT_FALSE(DailyPuzzleProgress::IsDebugSwitchOn(DailyPuzzleKeys::SkipRewardedAds));
}

TEST_F(DailyRecordsTest, TheRemoteRecordIsReadAsSentAndClampedOnlyWhenAsked) {
    // A reference into the config's variables: assigning to it changes what the next
    // LoadFromRemote finds.
    std::string& sent = OlvendSDK::RemoteConfig::GetInstance().variables["daily_puzzle_remote_config"];
    sent = R"({"enabled": true, "unlockLevel": 0, "maxSlotsCount": 7, "coinReward": -3, "ropeSpeed": -1,
        "chests": [{"requiredDay": 40, "rewards": null}, null, {"requiredDay": 0, "rewards": [null,
        {"goodType": 7, "amount": -2, "coinEquivalent": -1}]}]})";
    DailyPuzzleRemoteConfig config = DailyPuzzleRemoteConfig::LoadFromRemote();
    EXPECT_TRUE(config.enabled);
    // Loading keeps the 7 as it was sent; Clamp lowers it to 6 further down.
    EXPECT_EQ(config.maxSlotsCount, 7);
    config.Clamp();
    EXPECT_EQ(config.unlockLevel, 1);
    EXPECT_EQ(config.maxSlotsCount, 6);
    EXPECT_EQ(config.coinReward, 0);
    EXPECT_EQ(config.ropeSpeed, 0);
    // The null chest is dropped and the other two keep their order. Their days of 40 and 0 are
    // brought to the nearest end of 1 to 31.
    ASSERT_EQ(config.chests.size(), 2u);
    EXPECT_EQ(config.chests[0].requiredDay, 31);
    EXPECT_TRUE(config.chests[0].rewards.empty());
    EXPECT_EQ(config.chests[1].requiredDay, 1);
    ASSERT_EQ(config.chests[1].rewards.size(), 1u);
    // The type is left alone, while the negative amount is raised to 0.
    EXPECT_EQ(config.chests[1].rewards[0].goodType, 7);
    EXPECT_EQ(config.chests[1].rewards[0].amount, 0);

    sent = R"({"maxSlotsCount": 5})";
    config = DailyPuzzleRemoteConfig::LoadFromRemote();
    config.Clamp();
    EXPECT_EQ(config.maxSlotsCount, 5);
    // Members that are absent keep their defaults, so a record that does not mention the switch is
    // off.
    EXPECT_FALSE(config.enabled);
    // Text that is broken or not an object gives the default record, with the feature off and its
    // level at 100.
    for (const char* text : {"{broken", "[]", "null"}) {
        sent = text;
        config = DailyPuzzleRemoteConfig::LoadFromRemote();
        EXPECT_FALSE(config.enabled) << text;
        EXPECT_EQ(config.unlockLevel, 100) << text;
    }
}

TEST_F(DailyRecordsTest, TheShippedRecordIsOnFromLevelOneHundredWithFourChestsOnDistinctDays) {
    OlvendSDK::RemoteConfig::GetInstance().variables =
        OlvendSDK::RemoteConfig::ReadFile(engine::Paths::Asset("config/remote"));
    // Clamp is not called here, so the values are checked as the file holds them.
    DailyPuzzleRemoteConfig config = DailyPuzzleRemoteConfig::LoadFromRemote();
    EXPECT_TRUE(config.enabled);
    EXPECT_EQ(config.unlockLevel, 100);
    ASSERT_EQ(config.chests.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(config.chests[i].rewards.empty());
        // 28 days exist in every month, so each chest can be reached even in February.
        EXPECT_LE(config.chests[i].requiredDay, 28);
        if (i > 0) {
            EXPECT_GT(config.chests[i].requiredDay, config.chests[i - 1].requiredDay);
        }
    }
}

TEST_F(DailyRecordsTest, ADateFindsItsLevelByMonthAndDayAlone) {
    MonthlyPuzzleLevels february{.month = 2};
    for (int day = 1; day <= 28; ++day) february.dayLevels.emplace_back("feb" + std::to_string(day));
    MonthlyPuzzleLevels march{.month = 3, .dayLevels = {"first march", std::nullopt}};
    MonthlyPuzzleLevels secondMarch{.month = 3, .dayLevels = {"second march"}};
    // The list has a gap, is out of order and holds March twice. A month is found by its number
    // rather than its position, and the first match wins.
    const DailyPuzzleLevelDatabase database{{std::nullopt, march, february, secondMarch}};

    EXPECT_EQ(database.GetLevelForDate(DateTime::Utc(2024, 2, 28)), "feb28");
    // The list for February ends at 28, so the 29th has no level, although the date is real in
    // 2024.
    EXPECT_FALSE(database.HasLevelForDate(DateTime::Utc(2024, 2, 29)));
    EXPECT_EQ(database.GetLevelForDate(DateTime::Utc(2025, 3, 1)), "first march");
    // The year plays no part: 2025 and 2031 get the same level.
    EXPECT_EQ(database.GetLevelForDate(DateTime::Utc(2031, 3, 1)), "first march");
    EXPECT_FALSE(database.HasLevelForDate(DateTime::Utc(2025, 3, 2)));
    EXPECT_FALSE(database.HasLevelForDate(DateTime::Utc(2025, 4, 1)));
    // Days count from 1, so 0 is outside the list and gives nothing, just as a day past its end
    // does.
    EXPECT_EQ(march.GetLevelForDay(0), std::nullopt);

    const DailyPuzzleLevelDatabase& shipped = DailyPuzzleLevelDatabase::Shipped();
    ASSERT_NE(shipped.GetMonth(2), nullptr);
    // The shipped February needs 29 days, because one list serves leap years too.
    EXPECT_EQ(shipped.GetMonth(2)->DayCount(), 29);
    const std::optional<std::string> october20 = Paths::ReadFile(Paths::Asset("levels/daily/10-20.json"));
    ASSERT_TRUE(october20);
    EXPECT_EQ(shipped.GetLevelForDate(DateTime::Utc(2026, 10, 20)), *october20);
}

TEST_F(DailyRecordsTest, AFolderOfLevelsGivesTheTextOfEachDayWithAFileAsItIsAskedFor) {
    const std::filesystem::path folder = dataDir / "daily";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(Paths::WriteFile(folder / "03-01.json", "first march"));
    // A folder that bears a level's name is not a file, so 2 March stays without a level.
    std::filesystem::create_directories(folder / "03-02.json");
    const DailyPuzzleLevelDatabase database = DailyPuzzleLevelDatabase::ReadFolder(folder);

    // Written after ReadFolder, so finding the new text shows that the database keeps paths and
    // not contents.
    ASSERT_TRUE(Paths::WriteFile(folder / "03-01.json", "first march, edited"));
    EXPECT_EQ(database.GetLevelForDate(DateTime::Utc(2025, 3, 1)), "first march, edited");
    EXPECT_FALSE(database.HasLevelForDate(DateTime::Utc(2025, 3, 2)));
    EXPECT_FALSE(database.HasLevelForDate(DateTime::Utc(2025, 3, 3)));
    ASSERT_NE(database.GetMonth(3), nullptr);
    // The month has its full length although a single day has a file; the days without one simply
    // give no level.
    EXPECT_EQ(database.GetMonth(3)->DayCount(), 31);
    // A file that is gone when its day is asked for gives no level, as a missing one does.
    std::filesystem::remove(folder / "03-01.json");
    EXPECT_FALSE(database.HasLevelForDate(DateTime::Utc(2025, 3, 1)));
}

TEST_F(DailyRecordsTest, ALevelRecordReadsItsMembersInAnyOrderAndLeavesTheAbsentAtTheirStart) {
    // The text leaves out members at several depths, such as knotScale and posX, and adds an
    // unknown one, which is skipped.
    const DailyPuzzleLevelData level = FromJson<DailyPuzzleLevelData>(R"({"gridRows": 4, "unknown": 3,
        "palette": [{"r": 1, "g": 0.5, "b": 0, "a": 1}], "knotHandlers": [{"handlerIndex": 2, "subColumns":
        [{"subColumnIndex": 1, "knots": [{"knotId": 0, "posZ": 0.2}]}]}],
        "gridBobbins": [{"cellX": 1, "cellY": 2, "colorId": 0, "knotCapacity": 30}]})")
                                           .value();
    EXPECT_EQ(level.gridRows, 4);
    // An absent scale reads as 1, the member's default, and not as 0.
    EXPECT_EQ(level.knotScale, 1);
    EXPECT_EQ(level.palette.at(0).g, 0.5f);
    EXPECT_EQ(level.knotHandlers.at(0).subColumns.at(0).knots.at(0).posZ, 0.2f);
    EXPECT_EQ(level.gridBobbins.at(0).knotCapacity, 30);
}

}  // namespace
}  // namespace vintral
