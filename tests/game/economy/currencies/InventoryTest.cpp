/*
 * Tests how goods reach the player's balances: spending and adding coins, the count-up on display,
 * granting lists of goods and prize lines, and translating collection packs to ids. The coin
 * balance is shared state, so the tests that check it set a starting value first.
 */
#include "game/collection/GoodTypePackMapping.h"
#include "game/economy/currencies/Inventory.h"
#include "game/economy/goods/ShopGood.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "support/AppTest.h"

using namespace vintral;
using Inventory::Coin;

namespace {

using InventoryTest = AppTest;

TEST_F(InventoryTest, CoinsAreSpentOnlyWhenThereAreEnoughAndNeverWrapRound) {
    Coin.Set(49, false);
    EXPECT_FALSE(Coin.TrySpendWith(50, true));
    EXPECT_TRUE(Coin.TrySpendWith(49, true));
    EXPECT_EQ(Coin.Value(), 0);

    // INT_MAX - 5 + 40 does not fit an int; the sum stops at INT_MAX.
    Coin.Set(INT_MAX - 5, false);
    Coin.Add(40, "", false);
    EXPECT_EQ(Coin.Value(), INT_MAX);
}

TEST_F(InventoryTest, BoostersGrantedWithNoBarStopAtTheTopOfTheirCount) {
    PlayerData::ScissorsBoosterUses.Set(INT_MAX - 1);
    ApplyGoods({{GoodType::Scissors, 5}}, "");
    EXPECT_EQ(PlayerData::ScissorsBoosterUses.Get(), INT_MAX);
}

// The Set raises no change, so the first value seen comes from the Tween, which starts near 500 -
// 100 = 400 and climbs to 500 while Value() stays at 500.
TEST_F(InventoryTest, ACountUpEndsOnTheBalanceWithoutTouchingIt) {
    std::vector<int> shown;
    Coin.OnChanged.Subscribe(AppOwner(), [&](int value) { shown.push_back(value); });
    Coin.Set(500, false);
    Coin.Tween(100, 0.5f, true);
    Step();
    EXPECT_EQ(Coin.Value(), 500);
    Wait(1);
    EXPECT_TRUE(shown.front() > 400 && shown.front() < 420);
    EXPECT_EQ(shown.back(), 500);
}

TEST_F(InventoryTest, AnUnknownGoodIsPaidAsCoinsOnlyUnderTheFallback) {
    RemoteManager& remote = Node::Create("remote").Add<RemoteManager>();
    const std::vector<ShopGood> goods{{GoodType{25}, 1, 300}, {GoodType{-1}, 1, 0}, {GoodType::Coin4, 7}};
    Coin.Set(0, false);
    ApplyGoods(goods, "");
    EXPECT_EQ(Coin.Value(), 7);
    remote.coinEquivalentFallbackEnabled = true;
    // Adds 300 for the unknown 25 by its coin equivalent, 0 for -1 and 7 for Coin4 to the earlier
    // 7, which makes 314.
    ApplyGoods(goods, "");
    EXPECT_EQ(Coin.Value(), 314);
}

TEST_F(InventoryTest, APrizeLineOfNothingGrantsNothingButTheNoAds) {
    Node::Create("remote").Add<RemoteManager>().coinEquivalentFallbackEnabled = true;
    Coin.Set(0, false);
    const int noAds = Inventory::NoAds.Value();
    for (const ShopGood& good : std::vector<ShopGood>{
             {GoodType::Coin1, 0, 500}, {GoodType{25}, 0, 300}, {GoodType::NoAds, 0}, {GoodType::Coin3, 40}}) {
        ApplyPrizeGood(good, "prize");
    }
    EXPECT_EQ(Coin.Value(), 40) << "no coins of a line of nothing, not even under the fallback";
    // NoAds counts as one even when its line has an amount of 0.
    EXPECT_EQ(Inventory::NoAds.Value(), noAds + 1);
}

TEST(GoodTypePackMappingTest, PackIdsGoBothWays) {
    using namespace GoodTypePackMapping;
    EXPECT_EQ(ToPackId(GoodType::CollectionPack6), "pack6");
    EXPECT_EQ(ToPackId(GoodType::Coin1), "");
    EXPECT_EQ(FromPackId("pack3"), GoodType::CollectionPack3);
    // An id outside the known packs falls back to the first pack.
    EXPECT_EQ(FromPackId("pack7"), GoodType::CollectionPack1);
}

}  // namespace
