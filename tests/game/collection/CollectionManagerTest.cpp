/*
 * Runs the collection through whole launches on a small hand-made configuration and checks what
 * packs, rounds, chests and season changes do to the save, the coins and the reported events. A
 * test pins the day with Start, opens packs, and often starts again to see what survives. Save,
 * coins and reports carry over from one Start to the next within a test, so the expected totals
 * add up. The figures follow from the record below: changing a weight, star or reward there shifts
 * the results of several tests.
 */
#include "CollectionTest.h"
#include "game/collection/CollectionPackDeliveryManager.h"
#include "game/economy/currencies/Inventory.h"
#include "game/economy/goods/ShopGood.h"
#include "game/menus/catalogues/BadgeManager.h"

using namespace vintral;
using namespace vintral::CollectionSystem;

namespace {

/// One "pack2" empties the first round's pool.
const std::string Record = R"({"isEnabled": true, "unlockLevel": 1, "isScheduleEnabled": true,
  "seasons": [
    {"seasonId": 1, "themeId": "country", "startTime": "2026-01-01T00:00:00Z", "endTime": "2026-02-01T00:00:00Z",
     "albums": [{"albumNumber": 1, "name": "Pets"}, {"albumNumber": 2}, {"albumNumber": 3, "unlocksAtRound": 1}],
     "cards": [{"id": "0101", "star": 3, "weights": [2]}, {"id": "0102", "star": 1, "weights": [1], "name": "Rex"},
               {"id": "0201", "star": 3, "weights": [1]}, {"id": "0301", "star": 5, "weights": [1, 1]}],
     "rewards": {
       "albumRewards": [{"albumNumber": 1, "rewards": [{"rewardAmount": 1}]},
                        {"albumNumber": 2, "rewards": [{"rewardGoodType": 15, "rewardAmount": 2}]}],
       "completionRewards": [{"badgeId": "country_silver", "rewards": [{"rewardAmount": 100},
          {"rewardGoodType": 8, "rewardAmount": 4}, {"rewardGoodType": 7, "rewardAmount": 1},
          {"rewardGoodType": 10, "rewardAmount": 60}, {"rewardGoodType": 9, "rewardAmount": 1}]}],
       "earlyComplete": {"thresholdSeconds": 86400, "rewards": [{"rewardAmount": 1000}]}},
     "starChests": [{"requiredStars": 4, "rewards": [{"rewardAmount": 10}]}, {"requiredStars": 2}]},
    {"seasonId": 2, "themeId": "future", "startTime": "2026-02-01T00:00:00Z", "endTime": "2026-03-01T00:00:00Z"}],
  "scheduledSeasons": [{"seasonId": 1, "startTime": "2026-02-01T00:00:00Z", "endTime": "2026-04-01T00:00:00Z"}],
  "packs": [{"packId": "pack1", "cardCount": 1, "coinEquivalent": 150}, {"packId": "pack2", "cardCount": 4}]})";

// Noon is 43200 seconds into season 1, inside the 86400 seconds allowed for the early prize. The
// third day begins 172800 seconds in, well past them.
const DateTime FirstDay = DateTime::Utc(2026, 1, 1, 12);
const DateTime ThirdDay = DateTime::Utc(2026, 1, 3);

class CollectionManagerTest : public CollectionTest {
protected:
    // Puts the given members into a save that already belongs to season 1, then launches on a day
    // when that season runs, so the save is continued and not replaced. The doubled braces are
    // fmt's escape for the object's own braces.
    void StartWithSave(std::string_view members) {
        PlayerData::CollectionPlayerDataJson.Set(fmt::format(R"({{"currentSeasonId": 1, {}}})", members));
        Start(ThirdDay, Record);
    }

    // Measured against the starting coins and not the last launch, so prizes from earlier Starts
    // in the same test stay included.
    static int CoinsEarned() { return Inventory::Coin.Value() - PlayerData::StartingCoins(); }
};

}  // namespace

TEST_F(CollectionManagerTest, OnePackCompletesTwoAlbumsAndTheRoundAndPaysEachPrizeOnce) {
    Start(FirstDay, Record);
    // A screen that looks again on every save must not disturb the opening.
    Manager::OnPlayerDataChanged.Subscribe(AppOwner(), [] { EXPECT_TRUE(Collection().GetCollectionViewModel()); });
    // The first round's pool holds two copies of 0101 and one each of 0102 and 0201, which is just
    // the four cards this pack draws. Album 3 opens a round later, so its card isn't needed to
    // finish.
    const OpenedCardPackViewModel pack = Open("pack2");

    ASSERT_EQ(pack.drawnCards.size(), 4u);
    EXPECT_EQ(pack.drawnCards.front().starValue, 3);
    EXPECT_EQ(pack.drawnCards.back().cardName, "Rex");
    // The second copy of 0101 is a duplicate worth its 3 stars; the three new cards earn none.
    EXPECT_EQ(pack.earnedStarCount, 3);
    ASSERT_EQ(pack.completedAlbums.size(), 2u);
    EXPECT_EQ(pack.completedAlbums[0].albumName, "Pets");
    EXPECT_EQ(pack.completedAlbums[1].albumName, "Veggie Patch");
    EXPECT_EQ(pack.completedCollection.value().badgeId, "country_silver");
    EXPECT_TRUE(pack.completedCollection->HasEarlyCompleteRewards());
    // 1 coin for album 1, 100 for the round and 1000 for finishing early.
    EXPECT_EQ(CoinsEarned(), 1101);
    // These are the two packs that album 2 pays; the opened "pack2" is separate.
    EXPECT_EQ(Collection().GetPackInventoryCount("pack1"), 2);
    EXPECT_EQ(Reported({"album_completed"}), 2);
    EXPECT_EQ(Reported({"collection_completed", R"("season_completion_count":1)", R"("completion_round":0)"}), 1);

    // The same day again, after a restart: the finished round must have been saved with its cards
    // cleared and its 3 stars moved to the bank.
    Start(FirstDay, Record);
    EXPECT_TRUE(Collection().HasPendingRoundCompletion() && Data().ownedCards.empty());
    EXPECT_EQ(Data().previousRoundStarCount, 3);
    EXPECT_EQ(Collection().CollectionName(), "Grand Country Life");
    EXPECT_TRUE(BadgeManager::Instance()->GetRegisteredEntries().at(0).IsUnlocked);

    const CompletedCollectionModel second = Open("pack2").completedCollection.value();
    EXPECT_FALSE(second.HasBadge() || second.HasEarlyCompleteRewards());
    EXPECT_NE(second.collectionCompletedHeaderSprite, pack.completedCollection->collectionCompletedHeaderSprite);
    // The second round adds only 1 + 100, because the early prize and the badge belong to the
    // first.
    EXPECT_EQ(CoinsEarned(), 1202);
}

TEST_F(CollectionManagerTest, TheEarlyPrizeIsShownAndPaidOnlyInTime) {
    Start(FirstDay, Record);
    GrandPrizeDisplayModel prize = Collection().GetCollectionViewModel()->grandPrize;
    // 86400 seconds from the season's start less the 43200 gone by noon. The tolerance allows for
    // the time the launch itself takes.
    EXPECT_NEAR(prize.earlyCompleteRemainingSeconds, 43200, 10);
    EXPECT_EQ(prize.earlyCompleteSlots.size(), 1u);

    Start(ThirdDay, Record);
    prize = Collection().GetCollectionViewModel()->grandPrize;
    EXPECT_TRUE(prize.earlyCompleteSlots.empty());
    using enum GrandPrizeSlotKind;
    std::vector<GrandPrizeSlotKind> kinds;
    for (const GrandPrizeSlotModel& slot : prize.grandPrizeSlots) kinds.push_back(slot.kind);
    // The five configured rewards come out as three slots, with the badge placed before the last
    // one.
    ASSERT_EQ(kinds, (std::vector{Reward, Triple, Badge, Reward}));
    EXPECT_EQ(prize.grandPrizeSlots[1].tripleAmount, 4);

    Open("pack2");
    // 1 for album 1 and 100 for the round; the 1000 are no longer paid.
    EXPECT_EQ(CoinsEarned(), 101);
    EXPECT_EQ(Collection().GetCollectionViewModel()->grandPrize.grandPrizeSlots.size(), 3u) << "the badge is won";
}

TEST_F(CollectionManagerTest, PagesSkipALateAlbumAndNewMarksGoByAlbum) {
    StartWithSave(
        R"("ownedCards": [{"cardId": "0101", "count": 2, "isNew": true}, {"cardId": "0201", "count": 1, "isNew": true}])");
    const CollectionViewModel panel = Collection().GetCollectionViewModel().value();
    // Progress counts different cards, so the two copies of 0101 count once. The maximum is 3, not
    // 4, because the card of late album 3 is left out.
    EXPECT_EQ(std::pair(panel.cardProgress, panel.maxCardProgress), std::pair(2, 3));
    // Asked by number, the pages run from 1 to 8 without album 03, so page 3 shows album 04.
    // Numbers past either end wrap round: 0 gives page 8 and 9 gives page 1. Asked by id, album 03
    // can still be had.
    EXPECT_EQ(Collection().GetAlbumViewModel(3)->albumId, "04");
    EXPECT_EQ(Collection().GetAlbumViewModel(0)->index, 8);
    EXPECT_EQ(Collection().GetAlbumViewModel(9)->albumId, "01");
    EXPECT_TRUE(Collection().GetAlbumViewModel("03")->cardViewModels.at(0).isSpecialAlbum);

    // Clears the mark on 0201 alone, so 0101 stays new and its album keeps the notification.
    Collection().MarkAlbumsAsSeen({"", "02"});
    EXPECT_EQ(Collection().GetNewCardCount(), 1);
    EXPECT_TRUE(Collection().GetCollectionViewModel()->albumScrollModels.at(0).hasNotification());
}

TEST_F(CollectionManagerTest, MissesAreCountedUntilAPackBringsSomethingNew) {
    // The only cards to draw are two copies of one already owned, so both openings must miss. Each
    // brings a 3-star duplicate, hence 6 stars in all.
    StartWithSave(R"("ownedCards": [{"cardId": "0101", "count": 1}], "pool": [{"cardId": "0101", "count": 2}])");
    Open("pack1");
    EXPECT_EQ(Open("pack1").totalStarCount, 6);
    EXPECT_EQ(Data().packHistory.at(0).consecutiveOpeningsWithoutNew, 2);
    EXPECT_TRUE(Collection().GetOpenedPackModel("pack1")->drawnCards.empty()) << "none is left in the inventory";

    // Both saved copies are gone from the pool, so the loop below can only go on once it has been
    // filled again. An empty pack would make at(0) throw instead of looping on.
    Collection().RefreshActiveSeasonIfStale();
    while (!Open("pack1").drawnCards.at(0).isNew) continue;
    EXPECT_EQ(Data().packHistory.at(0).consecutiveOpeningsWithoutNew, 0);
}

TEST_F(CollectionManagerTest, StarsAndCopiesSavedAtTheLargestStayThereThroughADuplicate) {
    // Bank, stars and copies all stand at the largest int. Both the sum of bank and stars and the
    // 3 stars of one more duplicate have to stop there and not wrap to a negative number.
    StartWithSave(R"("previousRoundStarCount": 2147483647, "starCount": 2147483647,
                     "ownedCards": [{"cardId": "0101", "count": 2147483647}], "pool": [{"cardId": "0101", "count": 2}])");
    EXPECT_EQ(Data().SpendableStars(), 2147483647);
    Open("pack1");
    EXPECT_EQ(Data().starCount, 2147483647);
    EXPECT_EQ(Data().ownedCards.at(0).count, 2147483647);
    EXPECT_EQ(Data().SpendableStars(), 2147483647);
}

TEST_F(CollectionManagerTest, AChestTakesTheBankFirstAndARefusalChangesNothing) {
    StartWithSave(R"("previousRoundStarCount": 1, "starCount": 6, "ownedCards": [{"cardId": "0101", "count": 3}])");
    // Chest ids follow the stars required, not the order in the record: chest 0 needs 2 and chest
    // 1 needs 4. The bank pays 1 of the 4 and one spare 3-star copy the rest, so the stars fall
    // from 6 to 3 and the copies from 3 to 2.
    ASSERT_TRUE(Collection().OpenChestById(1));
    EXPECT_EQ(CoinsEarned(), 10);
    EXPECT_EQ(std::pair(Data().previousRoundStarCount, Data().starCount), std::pair(0, 3));
    EXPECT_EQ(Data().ownedCards.at(0).count, 2);

    const std::string saved = PlayerData::CollectionPlayerDataJson.Get();
    // Ids -1 and 2 don't exist, and chest 1 needs 4 stars where 3 are left. Chest 0 needs only 2,
    // but the one spare copy is worth 3 and a chest isn't overpaid.
    for (const int chest : {-1, 0, 1, 2}) EXPECT_FALSE(Collection().OpenChestById(chest));
    EXPECT_TRUE(WasLogged("chest #0 no valid duplicate combination for remaining 2 stars"));
    EXPECT_EQ(ToJson(Data()), saved);
    EXPECT_EQ(Reported({"star_chest_open"}), 1);
}

TEST_F(CollectionManagerTest, AReplayStartsFromNothingButKeepsPacksAndBadges) {
    Start(FirstDay, Record);
    Open("pack2");
    Collection().ClearPendingSeasonStart();

    // Season 2 ends at this very moment and no longer counts, so the scheduled repeat of season 1
    // runs. Its id equals the saved one; the key, which holds the start time, tells the two runs
    // apart.
    Start(DateTime::Utc(2026, 3, 1), Record);
    EXPECT_EQ(Data().currentScheduledSeasonKey, "SCH1@2026-02-01T00:00:00Z");
    EXPECT_EQ(Data().endedSeasonInfo.value().collectionName, "Grand Country Life");
    // Both numbers must be 0: the replay begins at the first round, and the 3 banked stars are
    // reported with the ended season and not carried over.
    EXPECT_EQ(Data().currentCompletionRound + Data().SpendableStars(), 0);
    EXPECT_TRUE(Collection().HasPendingSeasonStart() && Collection().HasCollectedBadge("country_silver"));
    EXPECT_EQ(Collection().GetPackInventoryCount("pack1"), 2);
    EXPECT_EQ(Reported({"collection_season_ended", R"("star_count":3)"}), 1);
    EXPECT_EQ(Reported({"collection_season_started"}), 2);
}

TEST_F(CollectionManagerTest, ASeasonWithNoThemeOrNoSuccessorLocksTheCollection) {
    // In February season 2 comes before the scheduled repeat that covers the same days, and its
    // theme can't be found. By April every window has closed.
    for (const auto& [month, reason] :
         {std::pair(2, CollectionLockedReason::ThemeMissing), std::pair(4, CollectionLockedReason::Disabled)}) {
        // Launches inside season 1 first, so there is a running season with stars to lose when the
        // date moves on.
        StartWithSave(R"("starCount": 5)");
        Start(DateTime::Utc(2026, month, 1), Record);
        EXPECT_EQ(Collection().GetLockedReason(), reason);
        EXPECT_TRUE(Collection().HasPendingSeasonEnd());
        EXPECT_EQ(std::pair(Data().currentSeasonId, Data().starCount), std::pair(-1, 0));
        EXPECT_FALSE(Collection().GetCollectionViewModel() || Collection().GetOpenedPackModel("pack1"));
    }
}

TEST_F(CollectionManagerTest, GrantsWaitForTheStartAndTurnToCoinsWhenTheyCannotBeGiven) {
    // Made before the collection has started, so both grants must wait in the save. The first
    // still brings one pack although its amount is 0; the second names a pack the record doesn't
    // have and turns into its 80 coins.
    CollectionPackDeliveryManager::Grant("pack1", 0, 0, "early");
    CollectionPackDeliveryManager::Grant("pack9", 1, 80, "early");
    Start(FirstDay, Record);
    EXPECT_EQ(Data().packInventory.at(0).sources, std::vector<std::string>{"early"});
    EXPECT_EQ(CoinsEarned(), 80);
    EXPECT_EQ(PlayerData::CollectionPackDeliveryPendingJson.Get(), "");

    Start(FirstDay, ReplaceAll(Record, R"("unlockLevel": 1)", R"("unlockLevel": 2)"));
    ApplyGood({GoodType::CollectionPack1, 2}, "shop");
    // 80 from before plus two packs at the 150 coins the record sets for "pack1". The level is too
    // low for the collection, so no pack is added.
    EXPECT_EQ(CoinsEarned(), 380);
    EXPECT_EQ(Reported({"shop_collection_NotUnlockedOrEnabled"}), 1);
    EXPECT_EQ(Collection().GetPackInventoryCount("pack1"), 1);
}

TEST_F(CollectionManagerTest, SwitchingItOffLosesNoProgressButADamagedSaveStartsAfresh) {
    StartWithSave(R"("starCount": 5)");
    // An empty record switches the collection off. The two calls that follow try to change it in
    // that state, and the 5 saved stars must outlast them.
    Start(ThirdDay, "{}");
    Collection().MarkUnlockFlowSeen();
    Collection().AddPackToInventory("pack1", 1, "test");
    Start(ThirdDay, Record);
    EXPECT_EQ(Data().starCount, 5);

    // The pool is a number where a list belongs. That one bad member discards the whole save,
    // stars included, but the collection still starts.
    StartWithSave(R"("starCount": 5, "pool": 3)");
    EXPECT_TRUE(WasLogged("PlayerData load failed"));
    EXPECT_EQ(Data().starCount, 0);
    EXPECT_TRUE(Collection().IsUnlockedAndEnabled());
}
