/*
 * Covers the choice of a scheduled offer and the manager that runs it over weekly windows. The
 * choice cases fill a remote record, add purchases to the shared history and ask for the active
 * offer, given what the player has bought. The window cases build a manager under pinned clocks
 * and drive it with SetNewOffer and SavePurchase. The last case reads a damaged JSON record and
 * sets its defaults against those of an absent one.
 */
#include "engine/core/Calendar.h"
#include "game/economy/purchasing/PurchasingManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/offers/scheduled/ScheduledOffer.h"
#include "game/offers/scheduled/ScheduledOfferManager.h"
#include "game/offers/scheduled/ScheduledOfferPlayerData.h"
#include "game/offers/segmentation/VintralSegmentation.h"
#include "support/AppTest.h"

namespace vintral {
namespace {

// The offer is meant for segmentation values from min to max, and limit is how often it can be
// bought before it is sold out.
ScheduledOffer Offered(std::string id, double min, double max, int limit = 1) {
    ScheduledOffer offer;
    offer.uniqueId = std::move(id);
    offer.productId = "product." + offer.uniqueId;
    offer.goods = {ShopGood{GoodType::Coin1, 100, 0}};
    offer.segValMin = min;
    offer.segValMax = max;
    offer.buyCountLimit = limit;
    return offer;
}

class ScheduledOfferTest : public AppTest {
protected:
    ScheduledOfferTest() { VintralSegmentation::EnsureLoaded(true); }

    std::string Chosen(const ScheduledOfferPlayerData& playerData = {}) const {
        const std::optional<ScheduledOffer> offer = remote.GetActiveScheduledOffer(playerData);
        return offer ? offer->uniqueId : "none";
    }

    /// A manager of one offer, "once", over this occurrence, made on Monday 9 March 2026 at 01:00.
    ScheduledOfferManager& Manager(WeeklyOccurrence occurrence) {
        // Level, purchasing state, remote record and both clocks are in place before the manager
        // is added, so its first frame already finds them.
        PlayerData::Level.Set(30);
        *PurchasingManager::Initialized = true;
        ScheduledOfferRemoteConfig& config =
            Node::Create("remote").Add<RemoteManager>().Record<ScheduledOfferRemoteConfig>();
        config.enabled = true;
        config.unlockLevel = 1;
        config.maxAllowedRemainingDays = 7;
        config.occurrences = {occurrence};
        config.scheduledOffers = {Offered("once", 0, 10)};
        // Device and server are pinned to the same tick, so the two clocks never disagree in these
        // tests.
        engine::Calendar::PinDevice(Monday.Ticks());
        engine::Calendar::PinServer(Monday.Ticks());
        ScheduledOfferManager& manager = Node::Create("offer").Add<ScheduledOfferManager>();
        Step();
        return manager;
    }

    static inline const engine::DateTime Monday = engine::DateTime::Utc(2026, 3, 9, 1);
    ScheduledOfferRemoteConfig remote;
};

TEST_F(ScheduledOfferTest, TheBandClosestAboveTheValueWinsThenTheSmallerStock) {
    // One purchase of 12 sets the value. "low" ends at 10 and is out; "mid" and "wide" both hold
    // 12, and "mid" wins because its upper bound of 20 is nearer than 30.
    VintralSegmentation::AddToPurchaseList(engine::DateTime::UtcNow(), 12);
    remote.scheduledOffers = {Offered("low", 0, 10), Offered("mid", 10, 20), Offered("wide", 5, 30)};
    EXPECT_EQ(Chosen(), "mid");

    // All three bands end at 20, so the stock decides: 2 goes before 3, and of the two offers with
    // 2 the first in the list wins. The lower bounds play no part.
    remote.scheduledOffers = {Offered("many", 10, 20, 3), Offered("few", 0, 20, 2), Offered("few too", 5, 20, 2)};
    EXPECT_EQ(Chosen(), "few");

    // Sold out: the next candidate, then none.
    ScheduledOfferPlayerData bought;
    // Stock is counted by the copies of an offer among the purchases: two of "few" reach its limit
    // of 2.
    bought.purchasedOffers = {*remote.scheduledOffers[1], *remote.scheduledOffers[1]};
    EXPECT_EQ(Chosen(bought), "few too");
    bought.purchasedOffers.push_back(*remote.scheduledOffers[2]);
    bought.purchasedOffers.push_back(*remote.scheduledOffers[2]);
    // Three copies use up the limit of "many", the last offer left.
    bought.purchasedOffers.insert(bought.purchasedOffers.end(), 3, *remote.scheduledOffers[0]);
    EXPECT_EQ(Chosen(bought), "none");

    // 12 lies below 20, and there is no falling back to the nearest band.
    remote.scheduledOffers = {Offered("payers", 20, 100)};
    EXPECT_EQ(Chosen(), "none");
}

TEST_F(ScheduledOfferTest, TheWindowKeepsItsOfferWhileItIsOfferedAndInStock) {
    remote.scheduledOffers = {Offered("a", 0, 10), Offered("b", 0, 10)};
    ScheduledOfferPlayerData playerData;
    // The two offers differ only in their id, so without an activated one the first, "a", would be
    // chosen, as it is further down.
    playerData.activatedOffer = *remote.scheduledOffers[1];
    EXPECT_EQ(Chosen(playerData), "b");
    // With other goods the activated offer no longer matches the "b" of the list, so the choice
    // starts afresh.
    playerData.activatedOffer->goods[0].amount = 99;
    EXPECT_EQ(Chosen(playerData), "a");
}

TEST_F(ScheduledOfferTest, CountingSalesInRangeMayChooseASoldOutOffer) {
    // Two sales of 4 make a count of 2, which "small" holds. Their sum of 8 would fit neither
    // band, so the result also shows that sales are counted here, not added up.
    VintralSegmentation::AddToPurchaseList(engine::DateTime::UtcNow(), 4);
    VintralSegmentation::AddToPurchaseList(engine::DateTime::UtcNow().AddSeconds(-5), 4);
    remote.segmentationMethod = SegmentationMethod::TotalSaleCountInRange;
    remote.scheduledOffers = {Offered("big", 50, 100), Offered("small", 0, 5)};
    ScheduledOfferPlayerData bought;
    // One purchase uses up the limit of 1, yet this method still returns the offer.
    bought.purchasedOffers = {*remote.scheduledOffers[1]};
    EXPECT_EQ(Chosen(bought), "small");
    remote.scheduledOffers = {Offered("big", 50, 100)};
    EXPECT_EQ(Chosen(), "none");
}

// A window bought out and left for five weeks played on, whose record is then no longer kept, comes back sold out
// rather than on sale again.
TEST_F(ScheduledOfferTest, AWindowSeenBeforeWhoseRecordWentComesBackSoldOut) {
    Manager(WeeklyOccurrence{});
    // Moves both clocks to the same hour that many weeks after the first Monday, has the manager
    // recalculate, and tells whether the offer shows.
    const auto week = [&](int weeks) {
        engine::Calendar::PinDevice(Monday.AddDays(7 * weeks).Ticks());
        engine::Calendar::PinServer(Monday.AddDays(7 * weeks).Ticks());
        ScheduledOfferManager::Instance()->SetNewOffer();
        return ScheduledOfferManager::Instance()->ShouldShowSystem();
    };
    ASSERT_TRUE(week(0));
    // The purchase counts against the current offer even with no product passed in, and "once" has
    // a limit of 1.
    ScheduledOfferManager::Instance()->SavePurchase(nullptr);
    EXPECT_FALSE(week(0)) << "bought out";
    for (int later = 1; later <= 5; ++later) EXPECT_TRUE(week(later)) << "week " << later << " is new";
    // The clocks go back to the first Monday, so the same window is met again after five others.
    EXPECT_FALSE(week(0));
    EXPECT_EQ(ScheduledOfferManager::Instance()->HowManyCurOfferSaleAvailable(), 0);
}

// A window whose cooldown ends further off than the allowed days is snapped to at every recalculation, but it is the
// window seen already: the offer bought out in it stays sold out.
TEST_F(ScheduledOfferTest, AWindowLongerThanTheAllowedDaysKeepsItsPurchases) {
    // Six and three days add up to nine, more than the seven allowed, which brings about the snap
    // checked in the log.
    ScheduledOfferManager& manager = Manager(WeeklyOccurrence{1, 0, 6 * 86400, 3 * 86400});
    ASSERT_TRUE(WasLogged("[ScheduledOfferManager] SkewWindow: remaining>7d; snapped to current anchor."));
    ASSERT_TRUE(manager.ShouldShowSystem());
    manager.SavePurchase(nullptr);
    // Recalculates within the same window. The cycle stays Active although nothing is left to
    // sell, and the one purchase is still on record; taken for a new window, it would start with
    // none.
    manager.SetNewOffer();
    EXPECT_FALSE(manager.ShouldShowSystem()) << "bought out";
    EXPECT_EQ(manager.CurrentState(), CycleState::Active);
    EXPECT_EQ(manager.SoPlayerData()->purchasedOffers.size(), 1u);
}

TEST_F(ScheduledOfferTest, ARemoteRecordIsRepairedAndDefaultsWhenAbsent) {
    const auto read = [](std::string_view text) {
        // The result has been through both the tolerant parse and Clamp, so the checks below cover
        // the two together.
        ScheduledOfferRemoteConfig record =
            engine::FromJson<ScheduledOfferRemoteConfig>(text, JsonMode::Tolerant).value();
        record.Clamp();
        return record;
    };
    const ScheduledOfferRemoteConfig record = read(
        R"({"enabled": true, "occurrences": [{}, null], "scheduledOffers": [null, {"uniqueId": "bare"},
            {"uniqueId": "ok", "goods": [{"goodType": 0, "amount": 5}], "segValMin": -3, "segValMax": -5}]})");
    // Fields left out of a record that is present take 11 and 7, not the 10 and 20 of a record
    // that is absent altogether.
    EXPECT_EQ(record.unlockLevel, 11);
    EXPECT_EQ(record.maxAllowedRemainingDays, 7);
    // The null is dropped, while the empty object stays and gets the default duration of 172800
    // seconds, two days.
    ASSERT_EQ(record.occurrences.size(), 1u);
    EXPECT_EQ(record.occurrences[0]->durationSeconds, 172800);
    // Only "ok" is left of three entries: the null and the offer without goods are dropped.
    ASSERT_EQ(record.scheduledOffers.size(), 1u);
    // Both bounds are raised to 0, from -3 and -5, so the band does not end before it starts.
    EXPECT_EQ(record.scheduledOffers[0]->segValMin, 0);
    EXPECT_EQ(record.scheduledOffers[0]->segValMax, 0);
    EXPECT_TRUE(WasLogged("The offer \"bare\" has no goods"));

    const ScheduledOfferRemoteConfig absent = ScheduledOfferRemoteConfig::RemoteDefault();
    EXPECT_FALSE(absent.enabled);
    EXPECT_EQ(absent.unlockLevel, 10);
    EXPECT_EQ(absent.maxAllowedRemainingDays, 20);
}

}  // namespace
}  // namespace vintral
