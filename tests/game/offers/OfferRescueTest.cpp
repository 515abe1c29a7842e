#include "engine/store/Store.h"
#include "game/economy/EconomyTest.h"
#include "game/economy/currencies/Inventory.h"
#include "game/foundation/save/PlayerData.h"
#include "game/offers/InstallOffers.h"
#include "game/offers/scheduled/ScheduledOffer.h"
#include "game/offers/timed/TimedOffer.h"
#include "services/appstore/LocalAppStore.h"

namespace vintral {
namespace {

class OfferRescueTest : public AppTest {
protected:
    void Start() {
        engine::Scenes::Register("Offers", [](engine::Node& root) {
            InstallConfiguration(root);
            InstallSound(root);
            InstallPopups(root);
            InstallEffects(root);
            InstallEconomy(root);
            InstallOffers(root);
        });
        engine::Scenes::Load(0);
        Wait(3);
    }

    void Deliver(const std::string& productId) {
        engine::Scenes::Find<appstore::LocalAppStore>()->Deliver(productId);
        Wait(1);
    }
};

/// What an offer's screen writes under its rescue key before the store's sheet opens.
template <class Offer>
std::string Rescue(const std::string& productId, int coins) {
    Offer offer;
    offer.productId = productId;
    offer.goods = {ShopGood{GoodType::Coin1, coins}};
    return engine::ToJson(offer);
}

// The game was killed with the store's sheet open, and the record of what was bought lost its last byte on the disk
// before the store finished the purchase at the next start.
TEST_F(OfferRescueTest, APurchaseWhoseRescueRecordLostAByteIsGrantedOnceAfterARestart) {
    const struct {
        const SavedText& rescue;
        std::string productId;
        int coins;
        std::string text;
    } purchases[] = {
        {PlayerData::TimedOfferToRescue, "qdx.tamsel.offer.timed.2", 700,
         Rescue<TimedOffer>("qdx.tamsel.offer.timed.2", 700)},
        {PlayerData::ScheduledOfferToRescue, "qdx.tamsel.offer.weekly.1", 900,
         Rescue<ScheduledOffer>("qdx.tamsel.offer.weekly.1", 900)},
        {PlayerData::BundleOfferToRescue, "qdx.tamsel.offer.rescue.1", 1100,
         Rescue<ShopProduct>("qdx.tamsel.offer.rescue.1", 1100)},
    };
    Start();
    for (const auto& [rescue, productId, coins, text] : purchases) {
        SCOPED_TRACE(rescue.key);
        rescue.Set(text);
        Step();
        engine::Store::SetString(rescue.key, text.substr(0, text.size() - 1));
        Step();
        Restart();
        Start();
        const int before = Inventory::Coin.Value();
        Deliver(productId);
        EXPECT_EQ(Inventory::Coin.Value(), before + coins);
        EXPECT_EQ(rescue.Get(), "");
        // Granted once: the store's next report of it finds nothing to rescue.
        Deliver(productId);
        EXPECT_EQ(Inventory::Coin.Value(), before + coins);
    }
}

}  // namespace
}  // namespace vintral
