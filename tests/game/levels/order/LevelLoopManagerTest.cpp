/*
 * Checks which level id is loaded next, from the campaign's list, the loop's list, the ids already
 * played and the recent history. The choice rests on saved player data and on settings shared by
 * the whole namespace, so the tests set these first and read them back afterwards. The preview is
 * held to the same answers as the loading itself.
 */
#include "engine/store/Store.h"
#include "game/foundation/save/PlayerData.h"
#include "game/levels/order/LevelLoopManager.h"
#include "support/AppTest.h"

namespace vintral {
namespace {

using namespace LevelLoopManager;
using LevelLoopManagerTest = AppTest;

TEST_F(LevelLoopManagerTest, ChoosesTheNextIdAndPreviewsTheSame) {
    // Each row gives the saved state and the next three ids expected. In the second row position 4
    // in a loop of three falls on 52, which is recent, so 53 is played.
    const struct {
        const char* what;
        const char* played;
        const char* recent;
        Ids ignored;
        int position;
        Ids loop;
        Ids next;
    } cases[] = {
        {"a gap in the campaign comes first", "1,3", "", {}, 0, {51, 52}, {2, 51, 52}},
        {"a recent id is skipped", "1,2,3", "52", {}, 4, {51, 52, 53}, {53, 51, 51}},
        {"unless all are recent", "1,2,3", "51,52", {}, 1, {51, 52}, {52, 51, 52}},
        {"an ignored id never loops", "1,2,3", "", {51}, 0, {51, 52, 53}, {52, 53, 52}},
        {"with no loop the last level repeats", "1,2,3", "", {51}, 0, {51}, {3, 3, 3}},
        {"a negative position is the start", "1,2,3", "", {}, -7, {51, 52, 53}, {51, 52, 53}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        PlayerData::PlayedRemoteLevelIds.Set(test.played);
        engine::Store::SetString(RecentPlayedKey, test.recent);
        IgnoredLevelIds = test.ignored;
        // Shared by all rows, so it is put back before each one.
        IsInLoop = false;
        EXPECT_EQ(GetLevelIdToLoad(3, test.position, {1, 2, 3}, test.loop), test.next.front());
        // Only the gap at id 2 counts as campaign play. Repeating the last level for want of a
        // loop counts as looping.
        EXPECT_EQ(*IsInLoop, test.next.front() != 2);
        EXPECT_EQ(PreviewNextLevelIdsMatchingLoopLogic(test.position, {1, 2, 3}, test.loop, 3), test.next);
    }
}

// Id 9 is put in before the player's place and comes up next. Once it is ignored it is entered as
// played without having been loaded, and 3 is returned although it is ignored too, being the last
// level.
TEST_F(LevelLoopManagerTest, AnIdAddedBehindThePlayerIsPlayedUnlessIgnored) {
    EXPECT_EQ(GetLevelIdToLoad(2, 0, {1, 2, 3}, {}), 3);
    EXPECT_EQ(GetLevelIdToLoad(2, 0, {1, 9, 2, 3}, {}), 9);
    IgnoredLevelIds = {9, 3};
    EXPECT_EQ(GetLevelIdToLoad(2, 0, {1, 9, 2, 3}, {}), 3);
    EXPECT_EQ(PlayerData::PlayedRemoteLevelIds.Get(), "1,2,9");
}

// The unreadable count of 7 starts again from nothing, and the piece with two colons is dropped.
// The history reads as 5,7, gains another 7, and keeps its last two. A negative window gives an
// empty history.
TEST_F(LevelLoopManagerTest, SavedListsSkipBadPiecesAndTheHistoryKeepsItsWindow) {
    PlayerData::LoopLevelPlayCounts.Set("5:2,7:x,9:1:3");
    IncrementLoopPlayCount(5);
    IncrementLoopPlayCount(7);
    EXPECT_EQ(PlayerData::LoopLevelPlayCounts.Get(), "5:3,7:1");

    engine::Store::SetString(RecentPlayedKey, "5,,x,7");
    RecentPlayedWindow = 2;
    SaveRecentPlayedOnLevelCompleted(7);
    EXPECT_EQ(engine::Store::GetString(RecentPlayedKey), "7,7");
    RecentPlayedWindow = -1;
    EXPECT_TRUE(LoadRecentPlayed().empty());
}

// The jump to 7 marks the three campaign levels and leaves 3 as the loop index, though the loop is
// empty. Going back to 1 must clear the index and the loop flag as well.
TEST_F(LevelLoopManagerTest, DevelopersJumpBothWaysEvenWithNoLoop) {
    MarkLevelsBeforeAsCompleted(7, 0, {1, 2, 3}, {});
    EXPECT_EQ(PlayerData::PlayedRemoteLevelIds.Get(), "1,2,3");
    EXPECT_EQ(PlayerData::CurrentLoopLevelIndex.Get(), 3);
    IsInLoop = true;
    ClearPlayedLevelsAfter(1, 3, {1, 2, 3}, {});
    EXPECT_EQ(PlayerData::PlayedRemoteLevelIds.Get(), "1");
    EXPECT_EQ(PlayerData::CurrentLoopLevelIndex.Get(), 0);
    EXPECT_FALSE(*IsInLoop);
}

}  // namespace
}  // namespace vintral
