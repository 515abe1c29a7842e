/*
 * Covers the choice of a timed offer in each selection mode, the saved histories of starts and
 * purchases behind it, and the words of the countdown. The choice depends on the remote record and
 * also on the player's level, coins and save, so the tests set these before they ask through
 * Chosen. Starts and purchases go in through SaveActivatedOffer and SavePurchase, are stored as
 * text in PlayerData, and are found again by pack: the id alone is not enough.
 */
#include "game/economy/currencies/Inventory.h"
#include "game/foundation/save/PlayerData.h"
#include "game/offers/segmentation/VintralSegmentation.h"
#include "game/offers/timed/TimedOffer.h"
#include "game/offers/timed/TimedOfferSaveSystem.h"
#include "game/offers/timed/TimedOfferSystemPopUp.h"
#include "support/AppTest.h"

namespace vintral {
namespace {

using Mode = TimedOfferRemoteConfig::TimedOfferSelectionMode;

// The duration is in minutes, with -1 for an offer that does not run out. The band goes up to 100
// and so holds the value 0 of a player who has bought nothing.
TimedOffer Offered(std::string id, float minutes, int level = 0, int limit = 1) {
    TimedOffer offer;
    offer.uniqueId = std::move(id);
    offer.productId = "product." + offer.uniqueId;
    offer.goods = {ShopGood{GoodType::Coin1, 100, 0}};
    offer.Duration = minutes;
    offer.BuyCountLimit = limit;
    offer.OfferUnlockPoint.Level = level;
    offer.segValMax = 100;
    return offer;
}

class TimedOfferTest : public AppTest {
protected:
    TimedOfferTest() {
        VintralSegmentation::EnsureLoaded(true);
        TimedOfferSaveSystem::LoadSave(true);
        // Level 29 is past the unlock points 5 and 20 used below and short of 31.
        PlayerData::Level.Set(29);
    }

    std::string Chosen(Mode mode) {
        remote.selectionMode = mode;
        const std::optional<TimedOffer> offer = remote.GetActiveTimedOffer();
        return offer ? offer->uniqueId : "none";
    }

    TimedOfferRemoteConfig remote;
};

TEST_F(TimedOfferTest, EachModeOrdersTheNewOffers) {
    // "locked" needs level 31 and is out in every mode. The -1 of "endless" must not pass for the
    // shortest duration. "later" equals "short" in duration and level, but has a limit of 2 and
    // stands further down the list.
    remote.timedOffers = {Offered("long", 60, 5), Offered("short", 30, 20), Offered("endless", -1, 20),
                          Offered("later", 30, 20, 2), Offered("locked", 10, 31)};
    EXPECT_EQ(Chosen(Mode::ShortestDurationLeft), "short");
    EXPECT_EQ(Chosen(Mode::LatestUnlock), "short");
    // Nothing has been started yet, and this mode still gives a new offer.
    EXPECT_EQ(Chosen(Mode::EarliestExpiryAmongActivated), "short");
    EXPECT_EQ(Chosen(Mode::LeastPurchases), "short");
    EXPECT_EQ(Chosen(Mode::Segmentation), "short");  // the latest unlock first among equal bands
    // The value is 0 without purchases, so a lower bound of 1 shuts "short" out, and "endless" is
    // the next offer with unlock level 20.
    remote.timedOffers[1]->segValMin = 1;
    EXPECT_EQ(Chosen(Mode::Segmentation), "endless");
}

TEST_F(TimedOfferTest, AStartedOfferRunsToItsEndAndItsIdIsSpent) {
    remote.timedOffers = {Offered("first", 60), Offered("second", 30)};
    // Started 30 minutes ago out of 60, "first" has 30 minutes left, just as many as the new
    // "second", and the running offer is kept. The wait below uses up the rest.
    TimedOfferSaveSystem::SaveActivatedOffer(*remote.timedOffers[0], DateTime::UtcNow().AddSeconds(-1800).Ticks());
    EXPECT_EQ(Chosen(Mode::ShortestDurationLeft), "first");
    Wait(1800);
    EXPECT_EQ(Chosen(Mode::ShortestDurationLeft), "second");

    // The same id with other goods is another pack, but its id has been used.
    remote.timedOffers = {Offered("first", 600)};
    // Even 600 minutes, far more than the hour since "first" was started, do not bring the id
    // back.
    remote.timedOffers[0]->goods[0].amount = 5;
    EXPECT_EQ(Chosen(Mode::ShortestDurationLeft), "none");
}

TEST_F(TimedOfferTest, TheSaveKnowsAnOfferByItsPackAndKeepsItsRecordsAcrossAReload) {
    const TimedOffer offer = Offered("pack", 60);
    TimedOffer regoods = offer;
    regoods.goods[0].amount = 5;
    TimedOfferSaveSystem::SaveActivatedOffer(offer, 100);
    // A second start of the same pack does not replace the first: the record keeps 100.
    TimedOfferSaveSystem::SaveActivatedOffer(offer, 200);
    TimedOfferSaveSystem::SavePurchase(offer, DateTime::FromTicks(300, DateKind::Utc).value());
    TimedOfferSaveSystem::SavePurchase(regoods, DateTime::FromTicks(400, DateKind::Utc).value());
    TimedOfferSaveSystem::SavePurchase(offer, DateTime::FromTicks(500, DateKind::Utc).value());
    // Forces a load, so the checks below read what was stored and not what was left in memory.
    TimedOfferSaveSystem::EnsureLoaded(true);

    const TimedOfferSaveSystem::TimedOfferSaveEntry& save = TimedOfferSaveSystem::LoadSave(false);
    EXPECT_TRUE(save.activatedOfferData.ContainsOffer(&offer));
    EXPECT_FALSE(save.activatedOfferData.ContainsOffer(&regoods));
    EXPECT_FALSE(save.activatedOfferData.ContainsOffer(nullptr));
    ASSERT_TRUE(save.activatedOfferData.TryGetActivatedOfferRecord(offer));
    EXPECT_EQ(save.activatedOfferData.TryGetActivatedOfferRecord(offer)->offerStartTime, 100);

    // Purchases of a pack come back in the order they were made. The one at 400 has other goods
    // and stays out of the group, although it was made between the two.
    const auto bought = save.purchaseData.TryGetPurchaseRecords(offer);
    ASSERT_TRUE(bought);
    ASSERT_EQ(bought->size(), 2u);
    EXPECT_EQ((*bought)[0].purchaseTime, 300);
    EXPECT_EQ((*bought)[1].purchaseTime, 500);
    EXPECT_EQ(save.purchaseData.TryGetPurchaseRecords(regoods)->size(), 1u);
    EXPECT_FALSE(save.purchaseData.TryGetPurchaseRecords(Offered("never", 60)));

    EXPECT_EQ(save.activatedOfferData.ActivatedOffers()[0].ToString(),
              "TimedOffer: pack, Duration: 60, BuyCountLimit: 1, UnlockPoint(Level: 0, Coin: -1, HealthPoint: -1), "
              "segValMin: 0, segValMax: 100  OfferStartTime: 100");
    // The full list keeps the order of purchase across packs, so index 1 is the one at 400. Its
    // text names the same offer as above because the goods are not part of it.
    EXPECT_EQ(save.purchaseData.AllPurchaseRecords()[1].ToString(),
              "TimedOffer: pack, Duration: 60, BuyCountLimit: 1, UnlockPoint(Level: 0, Coin: -1, HealthPoint: -1), "
              "segValMin: 0, segValMax: 100  PurchaseTime: 400");
}

// A list grown by hand would leave its look-up behind it: only the histories' own operations reach the lists.
template <class History>
concept OpensItsStarts = requires(History history) {
    history.activatedOffers.push_back({});
};
template <class History>
concept OpensItsPurchases = requires(History history) {
    history.allPurchaseRecords.push_back({});
};
// An inaccessible member makes the concept false instead of stopping the build. A member that does
// not exist does the same, so the names in the concepts have to follow those in the histories.
static_assert(!OpensItsStarts<TimedOfferSaveSystem::ActivatedOfferHistory>);
static_assert(!OpensItsPurchases<TimedOfferSaveSystem::TimedOfferPurchaseHistory>);

TEST_F(TimedOfferTest, AStoredHistoryIsLookedUpByPackAfterItsLoadAndAfterAdds) {
    const TimedOffer pack = Offered("pack", 60);
    TimedOffer samePack = pack;  // not compared as a pack
    samePack.oneTime = true;
    TimedOffer regoods = pack;  // the same id, another pack
    regoods.goods[0].amount = 5;
    const TimedOffer later = Offered("later", 30);
    const TimedOffer never = Offered("never", 60);

    // As another run stored it: the pack started twice, as two objects, and bought around another pack of its id.
    TimedOfferSaveSystem::TimedOfferSaveEntry stored;
    // The first start, 10, is stored with samePack and the second, 20, with pack; the look-up has
    // to treat them as one and keep 10.
    for (const auto& [offer, start] : {std::pair{samePack, 10}, {pack, 20}, {regoods, 30}}) {
        stored.activatedOfferData.AddActivatedOffer(offer, start);
    }
    for (const auto& [offer, time] : {std::pair{pack, 1}, {regoods, 2}, {samePack, 3}, {pack, 4}}) {
        stored.purchaseData.AddRecord(offer, time);
    }
    const std::string text = ToJson(stored);
    // The entry above was filled apart from the save system, which gets it only as this text, so
    // the load has to build its look-ups from the lists.
    PlayerData::TimedOfferSave.Set(text);
    TimedOfferSaveSystem::EnsureLoaded(true);

    // An empty start means that no start is on record, and an empty list of purchases means that
    // no group exists, rather than a group with nothing in it.
    const struct {
        const char* name;
        const TimedOffer& offer;
        std::optional<int64_t> start;
        std::vector<int64_t> purchases;
    } loaded[] = {
        {"pack", pack, 10, {1, 3, 4}},           // the first start, stored with the other object
        {"same pack", samePack, 10, {1, 3, 4}},  // one group for both objects
        {"regoods", regoods, 30, {2}},           // its id alone does not join the pack
        {"later", later, {}, {}},                // not started yet
        {"never", never, {}, {}},                // never started
    };
    // Holds the save as it now stands against a table. The ways of asking have to agree for each
    // offer: the start record with ContainsOffer, and the purchase group with the count, which is
    // 0 for an unknown offer or a null.
    const auto check = [](const auto& cases) {
        const TimedOfferSaveSystem::TimedOfferSaveEntry& save = TimedOfferSaveSystem::LoadSave(false);
        for (const auto& [name, offer, start, purchases] : cases) {
            SCOPED_TRACE(name);
            const auto* record = save.activatedOfferData.TryGetActivatedOfferRecord(offer);
            EXPECT_EQ(record ? std::optional(record->offerStartTime) : std::nullopt, start);
            EXPECT_EQ(save.activatedOfferData.ContainsOffer(&offer), start.has_value());
            const auto records = save.purchaseData.TryGetPurchaseRecords(offer);
            std::vector<int64_t> times;
            for (const auto& each : records.value_or(std::vector<TimedOfferSaveSystem::SinglePurchaseRecord>{}))
                times.push_back(each.purchaseTime);
            EXPECT_EQ(records.has_value(), !purchases.empty());
            EXPECT_EQ(times, purchases);
            EXPECT_EQ(save.purchaseData.GetPurchaseCount(&offer), static_cast<int>(purchases.size()));
        }
        EXPECT_EQ(save.purchaseData.GetPurchaseCount(nullptr), 0);
    };
    check(loaded);

    // The look-ups are not saved: the stored text is written back as it was read.
    TimedOfferSaveSystem::SaveToPlayerData();
    EXPECT_EQ(PlayerData::TimedOfferSave.Get(), text);

    TimedOfferSaveSystem::SaveActivatedOffer(later, 40);
    TimedOfferSaveSystem::SaveActivatedOffer(pack, 50);
    TimedOfferSaveSystem::SavePurchase(later, DateTime::FromTicks(5, DateKind::Utc).value());
    TimedOfferSaveSystem::SavePurchase(samePack, DateTime::FromTicks(6, DateKind::Utc).value());
    // Takes over the unnamed row type and also the number of rows, so a row added to one table has
    // to be added to the other.
    const decltype(loaded) added = {
        {"pack", pack, 10, {1, 3, 4, 6}},           // started again, it keeps its first start
        {"same pack", samePack, 10, {1, 3, 4, 6}},  // bought as the other object, it joins the group
        {"regoods", regoods, 30, {2}},              // unchanged
        {"later", later, 40, {5}},                  // a new entry and a new group
        {"never", never, {}, {}},                   // still unknown
    };
    check(added);
}

TEST_F(TimedOfferTest, CoinsAndLivesGateOnlyTheStartAndStockEndsAnOffer) {
    Inventory::Coin.Set(150, false);
    remote.timedOffers = {Offered("poor", 60)};
    // The coin point is an upper limit: with 150 coins the player is over the 100 and the offer
    // cannot start.
    remote.timedOffers[0]->OfferUnlockPoint.Coin = 100;
    EXPECT_EQ(Chosen(Mode::LeastPurchases), "none");
    // The player still has 150 coins, but a started offer is no longer held to the limit.
    TimedOfferSaveSystem::SaveActivatedOffer(*remote.timedOffers[0], DateTime::UtcNow().Ticks());
    EXPECT_EQ(Chosen(Mode::LeastPurchases), "poor");

    // One purchase uses up the limit of 1 and ends the offer while its 60 minutes are still
    // running.
    TimedOfferSaveSystem::SavePurchase(*remote.timedOffers[0], DateTime::UtcNow());
    EXPECT_EQ(Chosen(Mode::LeastPurchases), "none");
}

TEST_F(TimedOfferTest, TheCountdownsWords) {
    // The two largest units are written, and a month counts as 30 days: 45 days are 30 + 15, and
    // 125 minutes are 2 hours and 5 minutes. The letter m stands for months before days and for
    // minutes elsewhere.
    const struct {
        TimeSpan remaining;
        std::string text;
    } cases[] = {
        {TimeSpan::FromDays(45), "1m 15d"},
        {TimeSpan::FromDays(2) + TimeSpan::FromMinutes(300), "2d 5h"},
        {TimeSpan::FromMinutes(125), "2h 5m"},
        {TimeSpan::FromSeconds(59 * 60 + 5), "59m 5s"},
    };
    for (const auto& [remaining, text] : cases) EXPECT_EQ(TimedOfferSystemPopUp::RemainingText(remaining), text);
}

}  // namespace
}  // namespace vintral
