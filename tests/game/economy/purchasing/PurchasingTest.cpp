/*
 * Drives purchases from the request through the local store's answer to the granted goods, mostly
 * with the shipped configuration. Buy starts a purchase and leaves it waiting, Confirm makes the
 * store answer it, and Deliver brings in a success that no caller need be waiting for. Catalogue
 * goods that arrive with no caller to show them are collected in RescueGoodsToShow. Later tests
 * cover the shop over the board, refused catalogues, lifetime revenue and the battle pass on
 * offer.
 */
#include "engine/core/Fault.h"
#include "engine/core/Paths.h"
#include "engine/ui/Image.h"
#include "game/board/grid/TouchManager.h"
#include "game/economy/EconomyTest.h"
#include "game/economy/currencies/Inventory.h"
#include "game/economy/purchasing/PurchaseStatePanel.h"
#include "game/economy/purchasing/PurchasingManager.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop/ShopTab.h"
#include "game/economy/shop/cards/BattlePassBundleItem.h"
#include "game/economy/shop/cards/BattlePassCardPlaces.h"
#include "game/economy/shop/cards/ShopBundleItem.h"
#include "game/economy/shop/cards/ShopPackItem.h"
#include "game/foundation/slots/Orders.h"
#include "game/popups/framework/PopUpManager.h"
#include "services/appstore/LocalAppStore.h"
#include "services/publisher/LtvManager.h"

namespace vintral {
namespace {

using appstore::LocalAppStore;

constexpr auto SmallPack = "qdx.tamsel.coins.1";
constexpr auto LargerPack = "qdx.tamsel.coins.2";

class PurchasingTest : public EconomyTest {
protected:
    PurchasingTest() {
        Start(OlvendSDK::RemoteConfig::ReadFile(Paths::Asset("config/remote")));
        // The balance starts at zero, so a later coin count is the sum of what was paid: 1000 for
        // SmallPack, 5000 for LargerPack.
        Inventory::Coin.Set(0, false);
    }

    static PurchasingManager& Manager() { return *PurchasingManager::Instance(); }
    static LocalAppStore& AppStore() { return *Scenes::Find<LocalAppStore>(); }

    // Records each answer with the balance at that moment. The half second lets the request reach
    // the store, where it waits for a reply. The callback is tied to `owner` and is not called
    // once that is destroyed.
    void Buy(const std::string& productId, Owner owner = AppOwner()) {
        Manager().BuyProduct(productId, "test", owner, [this](bool isSuccess) {
            answers.push_back(isSuccess);
            coinsAtAnswer = Inventory::Coin.Value();
        });
        Wait(0.5);
    }

    void Confirm() {
        AppStore().Reply(LocalAppStore::Answer::Confirm);
        Wait(1);
    }

    std::vector<bool> answers;
    int coinsAtAnswer = -1;
};

TEST_F(PurchasingTest, TheShippedCatalogueTheStoreAndTheCardsAgree) {
    const Ref<ShopTab> tab = Scenes::Find<ShopTab>();
    const std::vector<const ShopProduct*> products = Manager().defaultShop.value().ShopProducts();
    // The catalogue holds one product more than there are pack and bundle cards, so a product
    // added without its card, or the reverse, fails here.
    EXPECT_EQ(products.size(), 1 + tab->packItems.size() + tab->bundleItems.size());
    for (const auto& card : tab->packItems) EXPECT_TRUE(card->GetIsActive()) << card->PackUniqueId;
    for (const auto& card : tab->bundleItems) EXPECT_TRUE(card->GetIsActive()) << card->BundleUniqueId;
    for (const ShopProduct* product : products) {
        const appstore::Product* listed = AppStore().Find(product->productId);
        ASSERT_TRUE(listed) << product->productId;
        EXPECT_EQ(static_cast<int>(listed->type), product->productType) << product->productId;
    }
}

TEST_F(PurchasingTest, AnotherProductsSuccessLeavesTheWaitingPurchaseAlone) {
    Buy(LargerPack);
    AppStore().Deliver(SmallPack);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Count(Manager().RescueGoodsToShow), 1);

    Confirm();
    EXPECT_EQ(answers, std::vector{true});
    // The answer comes before the goods are paid: at that moment the balance holds only the 1000
    // of the delivered SmallPack, and LargerPack's 5000 follow.
    EXPECT_EQ(coinsAtAnswer, 1000);
    EXPECT_EQ(Inventory::Coin.Value(), 6000);
    EXPECT_EQ(Count(Manager().RescueGoodsToShow), 1);

    // The purchase was answered above, so a second success for the same product has no caller and
    // joins the goods to show, whose count rises from 1 to 2.
    AppStore().Deliver(LargerPack);
    EXPECT_EQ(answers, std::vector{true});
    EXPECT_EQ(Count(Manager().RescueGoodsToShow), 2);
}

TEST_F(PurchasingTest, ALatePurchaseGoesToTheFirstOfferThatTakesItInPlaceOfTheCatalogue) {
    std::vector<std::string> asked;
    LatePurchaseRescue.Join("BundleOfferManager.RescuePurchase", AppOwner(), [&](const std::string& productId) {
        asked.push_back("bundle " + productId);
        return productId == LargerPack;
    });
    LatePurchaseRescue.Join("ProgressOfferManager.SetPurchased", AppOwner(), [&](const std::string& productId) {
        asked.push_back("progress " + productId);
        return false;
    });
    std::vector<double> rises;
    PurchaseNotices.Join("VintralSegmentation.AddToPurchaseList", AppOwner(),
                         [&](double rise) { rises.push_back(rise); });

    AppStore().Deliver(SmallPack);
    AppStore().Deliver(LargerPack);
    EXPECT_EQ(Inventory::Coin.Value(), 1000);
    EXPECT_EQ(Count(Manager().RescueGoodsToShow), 1);
    // ProgressOfferManager is asked first although it joined second, so the order does not come
    // from joining. It declines both products; the bundle offer takes LargerPack, which therefore
    // adds neither its 5000 coins nor an entry to the goods to show.
    EXPECT_EQ(asked, (std::vector<std::string>{"progress qdx.tamsel.coins.1", "bundle qdx.tamsel.coins.1",
                                               "progress qdx.tamsel.coins.2", "bundle qdx.tamsel.coins.2"}));

    // A purchase that a caller waits for skips the offers, so the list stays at four entries and
    // the catalogue pays 5000.
    Buy(LargerPack);
    Confirm();
    EXPECT_EQ(asked.size(), 4u);
    EXPECT_EQ(Inventory::Coin.Value(), 6000);
    // No service counts the revenue in this scene, so it has not risen.
    EXPECT_TRUE(rises.empty());
}

TEST_F(PurchasingTest, ASecondPurchaseFailsWithoutDisturbingTheFirst) {
    Buy(SmallPack);
    Buy(LargerPack);
    Confirm();
    // The second request is refused while the first is open, hence false comes first; the
    // confirmation then answers the first with true and pays its 1000 alone.
    EXPECT_EQ(answers, (std::vector{false, true}));
    EXPECT_EQ(Inventory::Coin.Value(), 1000);
}

TEST_F(PurchasingTest, PaidGoodsArriveWhateverBecomesOfTheScreen) {
    Node& screen = Node::Create("screen");
    Buy(SmallPack, screen);
    screen.Destroy();
    Confirm();
    // The callback went with its owner, so the paid goods are kept to be shown later.
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Count(Manager().RescueGoodsToShow), 1);

    Manager().BuyProduct(SmallPack, "test", AppOwner(), [](bool) { throw std::runtime_error("a broken screen"); });
    Wait(0.5);
    Confirm();
    // The exception is recorded as one fault and does not stop the grant: both purchases have paid
    // their 1000.
    EXPECT_EQ(Count(TakeFaults()), 1);
    EXPECT_EQ(Inventory::Coin.Value(), 2000);
}

TEST_F(PurchasingTest, ABundleIsGrantedInASceneWithoutALevel) {
    AppStore().Deliver("qdx.tamsel.bundle.small");
    EXPECT_EQ(Inventory::Coin.Value(), 5000);
    EXPECT_TRUE(WasLogged("Transaction: Shuffle, 1, 2,"));
}

TEST_F(PurchasingTest, TheBoardIsDeafUntilTheShopOverItHasClosed) {
    const TouchManager& touch = Node::Create("TouchManager").Add<TouchManager>();
    const Ref<PopUpManager> popups = PopUpManager::Instance();
    ShopManager::Instance()->OpenShop(1);
    const Ref<ShopPackItem> card = Scenes::Find<ShopPackItem>();

    // Makes the store answer by itself, so no Reply is needed after the card starts its purchase.
    LocalAppStore::automaticAnswer = LocalAppStore::Answer::Cancel;
    card->BuyProduct();
    Wait(1);
    popups->purchaseStatePanel->Close();
    Wait(1);
    // Closing the purchase panel must not wake the board, as the shop is still open.
    EXPECT_FALSE(touch.TakesPresses());

    LocalAppStore::automaticAnswer = LocalAppStore::Answer::Confirm;
    RewardUIManager::IsAutoTap = true;
    card->BuyProduct();
    Wait(5);
    EXPECT_EQ(Inventory::Coin.Value(), 1000);
    EXPECT_FALSE(touch.TakesPresses());
    EXPECT_FALSE(popups->blackScreen->node.IsActive());

    ShopManager::Instance()->ExitPressed();
    EXPECT_TRUE(touch.TakesPresses());
}

TEST_F(PurchasingTest, TheWaitingCircleCountsOnce) {
    const Ref<PopUpManager> popups = PopUpManager::Instance();
    // Stands for another open pop-up. If the opening counted once but the repeated close counted
    // twice, the total would drop to 0 instead of returning to 1.
    popups->IncreaseActiveOpenPopUpCount();
    for (const bool isOpen : {true, true, false, false}) popups->OpeOrCloseWaitingCircle(isOpen);
    EXPECT_EQ(popups->GetActiveOpenPopUpCount(), 1);
}

TEST_F(EconomyTest, ACatalogueThatIsRefusedLeavesTheShopReadyAndEmpty) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "Remote shop json is empty"},
        {"{broken", "Bundles are null or do not have enough elements"},
        {R"({"Bundles":[{},{"goods":[]}]})", "Second bundle is empty or goods are missing"},
    };
    for (const auto& [json, reason] : cases) {
        Start({{"shop_config", json}});
        EXPECT_TRUE(WasLogged(reason)) << json;
        EXPECT_FALSE(PurchasingManager::Instance()->defaultShop) << json;
        // The tab finishes its set-up even when there is no catalogue to fill it.
        EXPECT_TRUE(Scenes::Find<ShopTab>()->initialized) << json;
    }
}

TEST_F(EconomyTest, LifetimeValueSurvivesARestart) {
    using OlvendSDK::LtvManager;
    EXPECT_FALSE(LtvManager::GetInstance().IsBuyer);
    EXPECT_EQ(LtvManager::GetInstance().ConversionValue, -1);
    OlvendSDK::BrevandOlvendManager().LogIapLtv(0.99f);
    OlvendSDK::BrevandOlvendManager().LogLtv(0.02f);
    LtvManager::GetInstance().UpdateConversionValue(12);
    Step();
    Restart();
    EXPECT_TRUE(LtvManager::GetInstance().IsBuyer);
    EXPECT_FLOAT_EQ(LtvManager::GetInstance().IapLifetimeRevenue, 0.99f);
    // The 0.99 of in-app purchases is kept apart from this total, which holds only the 0.02 given
    // to LogLtv.
    EXPECT_FLOAT_EQ(LtvManager::GetInstance().LifeTimeRevenue, 0.02f);
    EXPECT_EQ(LtvManager::GetInstance().ConversionValue, 12);
}

TEST_F(PurchasingTest, TheShopSellsTheFirstPassOfItsListWhosePremiumIsOnSaleAndItsCardsAreDressedByIt) {
    OlvendSDK::RemoteConfig::Variables configuration = OlvendSDK::RemoteConfig::ReadFile(Paths::Asset("config/remote"));
    configuration["shop_config"] = R"({"BattlePassProductIds": ["pass.old", "pass.bought", "pass.new", "pass.later"]})";
    Start(configuration);
    ShopManager& shop = *ShopManager::Instance();
    const Ref<ShopTab> tab = Scenes::Find<ShopTab>();
    ASSERT_FALSE(tab->battlePassItems.empty());
    std::map<std::string, PassPremium> premiums;
    std::vector<std::string> dressed;
    // Looking up an unlisted pass inserts the enum's zero value, which the shop treats as neither
    // on sale nor bought.
    ShopPassPremium.Join("BattlePassManager", shop, [&](const std::string& product) { return premiums[product]; });
    BattlePassCardDressed.Join("BattlePassManager", *tab,
                               [&](BattlePassBundleItem&, const std::string& product) { dressed.push_back(product); });

    shop.BattlePassRemoteControl();
    EXPECT_FALSE(shop.GetIsActiveInBattlePassShop());
    EXPECT_TRUE(dressed.empty()) << "no pass offered, no card to dress";

    premiums = {
        {"pass.bought", PassPremium::Bought}, {"pass.new", PassPremium::OnSale}, {"pass.later", PassPremium::OnSale}};
    // pass.old has no premium and pass.bought is already bought, so pass.new wins over pass.later
    // by its place in the list. Each card is dressed once with it.
    shop.BattlePassRemoteControl();
    EXPECT_TRUE(shop.GetIsActiveInBattlePassShop());
    EXPECT_FALSE(shop.GetBpIsPremiumPurchased());
    EXPECT_EQ(shop.GetActiveBattlePass(), "pass.new");
    EXPECT_EQ(dressed, std::vector<std::string>(tab->battlePassItems.size(), "pass.new"));

    premiums = {{"pass.bought", PassPremium::Bought}};
    // With nothing on sale the shop hides its offer but still settles on the bought pass.
    shop.BattlePassRemoteControl();
    EXPECT_FALSE(shop.GetIsActiveInBattlePassShop());
    EXPECT_TRUE(shop.GetBpIsPremiumPurchased()) << "the premium of the pass that runs is bought";
    EXPECT_EQ(shop.GetActiveBattlePass(), "pass.bought");
}

TEST(SeasonPassCard, WritesTheTimeLeftInTwoUnits) {
    // A leading unit of zero is written out, as in 0m 45s and 0h 59m. 51 hours are 2 * 24 + 3, so
    // 2d 3h, and no time at all has a word of its own.
    const std::pair<int, std::string> cases[] = {
        {0, "Expired"}, {45, "0m 45s"}, {59 * 60, "0h 59m"}, {51 * 3600, "2d 3h"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(BattlePassBundleItem::TimeLeftText(TimeSpan::FromSeconds(seconds)), text);
    }
}

}  // namespace
}  // namespace vintral
