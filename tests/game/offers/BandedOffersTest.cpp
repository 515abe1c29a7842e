/*
 * Checks two offers that run in weekly cycles under a pinned clock: the endless stitch, a chain of
 * cards, and the coin rush, whose tiers are reached by wins. Their configs come in bands, chosen
 * by a value that the player's purchases raise. A test writes the bands into the remote record,
 * creates a manager and calls Initialize, then moves the clock and has the state recalculated.
 * Progress, purchase and claimed tiers live in the saved player data, so a new manager goes on
 * where a destroyed one stopped.
 */
#include "engine/core/Calendar.h"
#include "game/economy/currencies/Inventory.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/offers/coinrush/ProgressOfferManager.h"
#include "game/offers/endless/EndlessStitchManager.h"
#include "game/offers/segmentation/VintralSegmentation.h"
#include "support/AppTest.h"

namespace vintral {
namespace {

// 2026-03-13 is a Friday, the default anchor day.
const DateTime Friday = DateTime::Utc(2026, 3, 13);

// Both clocks get the same time, so that it makes no difference which of the two a manager reads.
void SetNow(DateTime now) {
    Calendar::PinDevice(now.Ticks());
    Calendar::PinServer(now.Ticks());
}

using Card = EndlessStitchRemoteConfig::Card;

Card MakeCard(int action, int coins = 10, std::string productId = {}) {
    Card card;
    card.buttonAction = action;
    card.productId = std::move(productId);
    // The coins also serve as a mark by which the tests tell one card from another.
    card.goods = {{0, coins, 0}};
    return card;
}

template <class Config>
LtvBand<Config> Band(double min, double max, Config config) {
    // The config is taken by value, so enabling it changes the band's copy and not the caller's.
    config.enabled = true;
    return {min, max, config};
}

class BandedOffersTest : public AppTest {
protected:
    BandedOffersTest() : remote(Node::Create("remote").Add<RemoteManager>()) {
        PlayerData::Level.Set(199);
        // An hour past the anchor the cycle is running, and the clock can be moved either way from
        // here.
        SetNow(Friday.AddSeconds(3600));
    }

    EndlessStitchManager& Endless(std::vector<Card> cards, std::vector<Card> loop = {}) {
        EndlessStitchRemoteConfig config;
        for (Card& card : cards) config.cards.push_back(std::move(card));
        for (Card& card : loop) config.loopCards.push_back(std::move(card));
        return Endless(config);
    }

    /// A new player's endless stitch, in place of any earlier one.
    EndlessStitchManager& Endless(const EndlessStitchRemoteConfig& config) {
        auto& record = remote.Record<SegmentedEndlessStitchRemoteConfig>();
        record.enabled = true;
        // A single band from 0 to a million holds the player whatever has been bought, so the
        // choice of a band plays no part in these tests.
        record.ltvBands = {Band(0, 1e6, config)};
        // The old manager goes at once, before the saved data is cleared, so that it cannot meet
        // or write the new chain's data. References from an earlier call are dead from here on.
        if (const Ref<EndlessStitchManager> old = EndlessStitchManager::Instance()) old->node.DestroyNow();
        PlayerData::EndlessStitchPlayerDataJson.Set("");
        EndlessStitchManager& manager = Node::Create("endless").Add<EndlessStitchManager>();
        manager.Initialize();
        return manager;
    }

    /// A non-payer's band and a payer's, each with two tiers and a product of its own.
    ProgressOfferManager& CoinRush() {
        ProgressOfferRemoteConfig config;
        config.productId = "rush.free";
        // A tier holds its index, the wins that it needs and its coins: 100 at two wins and 300 at
        // four.
        config.tiers = {ProgressOfferRemoteConfig::Tier{0, 2, 100}, ProgressOfferRemoteConfig::Tier{1, 4, 300}};
        ProgressOfferRemoteConfig payer = config;
        payer.productId = "rush.payer";
        // The 5000 coins are unlike the other band's amounts, so a payment from the wrong band
        // would stand out.
        payer.tiers = {ProgressOfferRemoteConfig::Tier{0, 1, 5000}};
        auto& record = remote.Record<SegmentedProgressOfferRemoteConfig>();
        record.enabled = true;
        // The bands meet at 1: a player without purchases is in the first, and a purchase of 9.99
        // leads to the second.
        record.ltvBands = {Band(0, 1, config), Band(1, 1e6, payer)};
        ProgressOfferManager& manager = Node::Create("rush").Add<ProgressOfferManager>();
        manager.Initialize();
        return manager;
    }

    RemoteManager& remote;
};

TEST_F(BandedOffersTest, TheChainRepeatsItsLastCardOrItsLoop) {
    EndlessStitchManager& manager = Endless({MakeCard(0, 1), MakeCard(1, 2), MakeCard(2, 3, "p")});
    ASSERT_TRUE(manager.ShouldShowSystem());
    const auto coinsAt = [&](int index) { return manager.GetCardAtGlobal(index)->goods[0].amount; };
    // Without a loop, an index past the end gives the last card again, so 3 and 50 both have the 3
    // coins of card 2.
    for (const auto& [index, coins] : {std::pair{0, 1}, {2, 3}, {3, 3}, {50, 3}}) EXPECT_EQ(coinsAt(index), coins);
    // The window is cut off at the last card, index 2. The looped chain below has no end, so six
    // cards from index 4 reach 4 + 6 - 1 = 9.
    EXPECT_EQ(manager.GetTailGlobalIndexForWindow(1, 6), 2);
    EXPECT_TRUE(manager.TryAdvanceProgress());
    EXPECT_TRUE(manager.TryAdvanceProgress());
    // Two advances have reached the last card; a third is refused and leaves the index at 2.
    EXPECT_FALSE(manager.TryAdvanceProgress());
    EXPECT_EQ(manager.GetProgressIndex(), 2);

    EndlessStitchManager& looped =
        Endless({MakeCard(0, 1), MakeCard(0, 2), MakeCard(0, 3)}, {MakeCard(0, 10), MakeCard(1, 20)});
    // The loop begins after the three single cards: index 5 is (5 - 3) % 2 = 0, the loop's first
    // card again, with 10 coins.
    for (const auto& [index, coins] : {std::pair{3, 10}, {4, 20}, {5, 10}, {6, 20}}) {
        EXPECT_EQ(looped.GetCardAtGlobal(index)->goods[0].amount, coins);
    }
    EXPECT_EQ(looped.GetTailGlobalIndexForWindow(4, 6), 9);
}

TEST_F(BandedOffersTest, TheBadgeCountsFreeCardsUntilTheNextPaidOneAndStopsAfterOneLoop) {
    // Of the first three cards two are counted: the one with action 1 is passed over without
    // ending the count, which ends at the card with a product. The free card behind that one is
    // not reached.
    EXPECT_EQ(Endless({MakeCard(0), MakeCard(1), MakeCard(0), MakeCard(2, 1, "p"), MakeCard(0)})
                  .GetFreeCardCountUntilPurchasable(),
              2);
    EXPECT_EQ(Endless({MakeCard(2, 1, "p"), MakeCard(0)}).GetFreeCardCountUntilPurchasable(), 0);
    // With neither a paid card nor a loop, the count ends with the chain.
    EXPECT_EQ(Endless({MakeCard(0), MakeCard(0)}).GetFreeCardCountUntilPurchasable(), 2);
    // A loop with no paid card would never end the count.
    EXPECT_EQ(Endless({MakeCard(0)}, {MakeCard(0), MakeCard(1), MakeCard(0)}).GetFreeCardCountUntilPurchasable(), 3);
}

TEST_F(BandedOffersTest, ALatePurchaseOfTheFrontCardGrantsItAndMovesTheChainOn) {
    EndlessStitchManager& manager = Endless({MakeCard(2, 700, "card.a"), MakeCard(2, 900, "card.b")});
    const Card* card = nullptr;
    // Only the product of the card in front is recognised, so card.b has to wait until card.a has
    // been granted.
    EXPECT_FALSE(manager.IsESProduct("card.b", card));
    ASSERT_TRUE(manager.IsESProduct("card.a", card));
    // Starting from zero makes the balance afterwards exactly what the rescue has granted.
    Inventory::Coin.Set(0, false);
    manager.RescueEndlessStitchPurchase(*card);
    EXPECT_EQ(Inventory::Coin.Value(), 700);
    EXPECT_TRUE(manager.IsESProduct("card.b", card));
}

TEST_F(BandedOffersTest, ANewWeekPutsTheChainBackAtItsFirstCard) {
    EndlessStitchManager& manager = Endless({MakeCard(0), MakeCard(0), MakeCard(0)});
    manager.TryAdvanceProgress();
    // Five days in, the active part is over: the chain cannot advance, but its index is still
    // kept. Only the new cycle on day seven puts it back to 0.
    SetNow(Friday.AddDays(5));
    manager.RecalculateState();
    EXPECT_EQ(manager.CurrentState(), CycleState::Cooldown);
    EXPECT_FALSE(manager.TryAdvanceProgress());
    EXPECT_EQ(manager.GetProgressIndex(), 1);
    SetNow(Friday.AddDays(7));
    manager.RecalculateState();
    EXPECT_EQ(manager.CurrentState(), CycleState::Active);
    EXPECT_EQ(manager.GetProgressIndex(), 0);
}

TEST_F(BandedOffersTest, AClockTurnedBackAWeekAndForwardAgainKeepsTheCycleItWasIn) {
    EndlessStitchManager& endless = Endless({MakeCard(0), MakeCard(0), MakeCard(0)});
    ProgressOfferManager& rush = CoinRush();
    ASSERT_TRUE(endless.TryAdvanceProgress());
    rush.SetPurchased(true);
    // Two wins reach the first tier, so that there is one to claim.
    for (int win = 0; win < 2; ++win) rush.OnLevelCompleted();
    rush.MarkTierClaimed(0);
    // Back into last week's window, then forward into this one: the taken card and the claimed tier stay taken.
    for (const DateTime now : {Friday.AddDays(-7).AddSeconds(7200), Friday.AddSeconds(10800)}) {
        // The first time is two hours into last week's window, the second three hours into this
        // one. The checks run after both, since progress wiped by the step back would not return
        // with the step forward.
        SetNow(now);
        endless.RecalculateState();
        rush.RecalculateState();
        EXPECT_EQ(endless.CurrentState(), CycleState::Active);
        EXPECT_EQ(endless.GetProgressIndex(), 1);
        EXPECT_TRUE(rush.IsPurchased());
        EXPECT_EQ(rush.GetTotalWinCount(), 2);
        EXPECT_TRUE(rush.IsTierClaimed(0));
    }
}

TEST_F(BandedOffersTest, TheBandOfACycleStaysBoundWhileItIsActive) {
    ProgressOfferManager& manager = CoinRush();
    EXPECT_EQ(manager.GetProductId(), "rush.free");
    // The purchase would move the player to the payer's band, but the running cycle keeps the band
    // that it began with, and so the product on offer.
    VintralSegmentation::AddToPurchaseList(DateTime::UtcNow(), 9.99);
    manager.RecalculateState();
    EXPECT_EQ(manager.GetProductId(), "rush.free");
    EXPECT_TRUE(manager.IsPoProduct("rush.free"));
    // In the cooldown the band is chosen afresh.
    SetNow(Friday.AddDays(6));
    manager.RecalculateState();
    EXPECT_EQ(manager.GetProductId(), "rush.payer");
}

TEST_F(BandedOffersTest, CoinsOfBoughtReachedTiersAreBankedByTheirOwnCycleAndPaidOnce) {
    ProgressOfferManager& manager = CoinRush();
    manager.SetPurchased(true);
    // Four wins reach both tiers; with the first claimed, the 300 coins of the second are still
    // owed.
    for (int win = 0; win < 4; ++win) manager.OnLevelCompleted();
    manager.MarkTierClaimed(0);
    // The next week starts while the player is a payer: the old band's unclaimed tier is banked, not the new one's.
    VintralSegmentation::AddToPurchaseList(DateTime::UtcNow(), 9.99);
    SetNow(Friday.AddDays(7));
    // The win itself finds that a new week has begun: it banks what the old cycle owes and clears
    // the purchase, without a call of RecalculateState.
    manager.OnLevelCompleted();
    EXPECT_EQ(PlayerData::ProgressOfferPlayerDataJson.Load<ProgressOfferPlayerData>("").pendingUnclaimedCoins, 300);
    EXPECT_FALSE(manager.IsPurchased());

    Inventory::Coin.Set(0, false);
    manager.node.DestroyNow();
    ProgressOfferManager& next = Node::Create("rush again").Add<ProgressOfferManager>();
    next.Initialize();
    // The second call checks that the banked coins are cleared once paid; otherwise the balance
    // would be 600.
    next.Initialize();
    EXPECT_EQ(Inventory::Coin.Value(), 300);
}

TEST_F(BandedOffersTest, ABoughtCycleWhoseBandIsGonePaysItsReachedTiersOnceItsActivePartIsOver) {
    ProgressOfferManager& manager = CoinRush();
    manager.SetPurchased(true);
    // Two wins reach only the first tier, so 100 coins are owed.
    for (int win = 0; win < 2; ++win) manager.OnLevelCompleted();
    // The remote drops every band that holds the player; the saved cycle's record still says what was reached.
    auto& record = remote.Record<SegmentedProgressOfferRemoteConfig>();
    record.ltvBands = {record.ltvBands[1]};
    // The one band left now begins at 5, above a player without purchases, so no band fits.
    record.ltvBands[0]->minLtv = 5;

    Inventory::Coin.Set(0, false);
    manager.node.DestroyNow();
    ProgressOfferManager& during = Node::Create("rush during").Add<ProgressOfferManager>();
    during.Initialize();
    EXPECT_EQ(Inventory::Coin.Value(), 0) << "the active part still runs";

    // A minute past the fifth day the active part is over, and what was reached can be paid.
    SetNow(Friday.AddDays(5).AddSeconds(60));
    during.node.DestroyNow();
    ProgressOfferManager& after = Node::Create("rush after").Add<ProgressOfferManager>();
    after.Initialize();
    EXPECT_EQ(after.CurrentState(), CycleState::Locked);
    // No band fits, so the state is Locked, yet the first tier's 100 coins are paid from the saved
    // record.
    EXPECT_EQ(Inventory::Coin.Value(), 100);
    after.node.DestroyNow();
    // One more manager on the same save must find nothing left to pay.
    Node::Create("rush again").Add<ProgressOfferManager>().Initialize();
    EXPECT_EQ(Inventory::Coin.Value(), 100);
}

TEST_F(BandedOffersTest, BandsThatCannotBeChosenFromAreDropped) {
    SegmentedProgressOfferRemoteConfig record;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Of these five bands two remain, sorted by their lower end. The ends 5 and 2 are swapped, and
    // -3 is raised to 0 and its missing config filled in. The empty band, the one with a NaN and
    // the one with almost no width are dropped.
    record.ltvBands = {
        LtvBand<ProgressOfferRemoteConfig>{5, 2, {}}, std::nullopt, LtvBand<ProgressOfferRemoteConfig>{nan, 1, {}},
        LtvBand<ProgressOfferRemoteConfig>{1, 1.0000001, {}}, LtvBand<ProgressOfferRemoteConfig>{-3, 1, std::nullopt}};
    record.Clamp();
    ASSERT_EQ(record.ltvBands.size(), 2u);
    EXPECT_EQ(record.ltvBands[0]->minLtv, 0);
    EXPECT_EQ(record.ltvBands[0]->maxLtv, 1);
    ASSERT_TRUE(record.ltvBands[0]->config);
    EXPECT_EQ(record.ltvBands[1]->minLtv, 2);
    EXPECT_EQ(record.ltvBands[1]->maxLtv, 5);
}

TEST_F(BandedOffersTest, ACycleLongerThanTheLimitRestartsAtEachRecalculationUntilLessRemains) {
    EndlessStitchRemoteConfig config;
    config.cards = {MakeCard(0), MakeCard(0)};
    // An hour in, almost 22 days remain, more than the limit of 20, so a recalculation starts the
    // cycle again and the advance is lost. On day three about 19 remain, and the progress holds.
    config.durationSeconds = 22 * 86400;
    config.cooldownSeconds = 0;
    EndlessStitchManager& manager = Endless(config);
    manager.TryAdvanceProgress();
    manager.RecalculateState();
    EXPECT_EQ(manager.GetProgressIndex(), 0);
    EXPECT_TRUE(WasLogged("[EndlessStitchManager] SkewWindow: remaining>20d; snapped to current anchor."));
    SetNow(Friday.AddDays(3));
    // The first advance was undone by the restart, so the chain has to be moved on again.
    manager.TryAdvanceProgress();
    manager.RecalculateState();
    EXPECT_EQ(manager.GetProgressIndex(), 1);
}

}  // namespace
}  // namespace vintral
