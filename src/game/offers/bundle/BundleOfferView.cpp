/*
 * Fills the rescue bundle's card from the bundle manager's product and carries a tap on its buy
 * button through to the goods. Until the manager is ready the card turns a loading circle; InitUI
 * then copies the product into _product, which the goods row, the price and the purchase read.
 * BuyProduct writes the rescue record and hands over to PurchaseFlow, and OnBought or the failure
 * callback clears that record. cardLocation, set when the card is built, decides the analytics
 * source and which popup is told of the purchase.
 */
#include "game/offers/bundle/BundleOfferView.h"

#include "game/boosters/timed/FreeBoosterManager.h"
#include "game/economy/currencies/Inventory.h"
#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/economy/goods/ShopGood.h"
#include "game/economy/purchasing/PurchaseFlow.h"
#include "game/economy/purchasing/PurchasingManager.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/kit/Kit.h"
#include "game/kit/Ui.h"
#include "game/offers/bundle/BundleOfferManager.h"
#include "game/offers/common/Offer.h"
#include "game/popups/framework/PopUpManager.h"
#include "game/popups/lives/OutOfLivesPopUp.h"

namespace vintral {
namespace {

constexpr float GoodIconSize = 150;
constexpr float DeactivatedAlpha = 0.6f;

// Goods that are not free boosters give no value, so OnBought leaves them out: a bundle of
// FreeScissors, Coin1 and FreeShuffle yields 0 and 2.
std::optional<int> FreeBoosterId(GoodType type) {
    switch (type) {
        case GoodType::FreeScissors: return 0;
        case GoodType::FreeBobbinsUp: return 1;
        case GoodType::FreeShuffle: return 2;
        default: return std::nullopt;
    }
}

}  // namespace

void BundleOfferView::OnStart() {
    const Ref<BundleOfferManager> manager = BundleOfferManager::Instance();
    // The event may have been raised before this card started, so the flag is checked before
    // subscribing.
    if (manager && manager->IsInitialized) return InitUI();
    BundleOfferManager::OnManagerInitialized.Subscribe(this, &BundleOfferView::InitUI);
}

void BundleOfferView::OnEnable() {
    if (!_isInitialized) SpinLoadingCircle(true);
}

void BundleOfferView::OnDisable() {
    if (!_isInitialized) SpinLoadingCircle(false);
}

// Circle and caption share the button, so this shows one and hides the other. The old tween is
// killed first, or two could turn the same node.
void BundleOfferView::SpinLoadingCircle(bool isSpinning) {
    _circleLoadingTween.Kill();
    circleLoadingImg->SetLocalEuler({}).SetActive(isSpinning);
    textOnBuyBtn->node.SetActive(!isSpinning);
    if (!isSpinning) return;
    _circleLoadingTween =
        tween::LocalRotate(circleLoadingImg, {0, 0, 360}, 4, Turn::Beyond360).Eased(Ease::Linear).Loops(Forever);
}

bool BundleOfferView::IsOffered() {
    const Ref<BundleOfferManager> manager = BundleOfferManager::Instance();
    return manager && manager->IsBundleAvailable();
}

void BundleOfferView::InitUI() {
    const Ref<BundleOfferManager> manager = BundleOfferManager::Instance();
    if (!manager || !manager->IsBundleAvailable() || !manager->Product()) {
        // The flag goes down before the node is switched off, so that OnDisable still stops the
        // circle.
        _isInitialized = false;
        node.SetActive(false);
        return;
    }
    _product = *manager->Product();
    // Cleared first, so that running InitUI again does not make one tap buy twice.
    buyBtn->onClick.Clear();
    buyBtn->onClick.Subscribe(this, &BundleOfferView::BuyProduct);
    // Undoes what DeactivateBuyBtn did on an earlier run; a fade still going would pull the alpha
    // back down after it is set to 1.
    _buyFade.Kill();
    buyBtn->interactable = true;
    buyGroup->alpha = 1;
    if (manager->IsProductRetrievedFromShop()) {
        bundleTitle->SetText("Special Offer");
    } else if (!_product->Title.empty()) {
        bundleTitle->SetText(_product->Title);
    }
    DynamicallyCreateGoodsSection();
    SetupDiscountAndPriceUI();
    _circleLoadingTween.Kill();
    circleLoadingImg->SetActive(false);
    _isInitialized = true;
}

// Rebuilds the row from nothing. Coin goods end up in one icon with a summed label, goods from
// NoAds to FreeShuffle get icons of their own, and another good counts as its coin equivalent when
// the fallback is on, or is left out.
void BundleOfferView::DynamicallyCreateGoodsSection() {
    const std::vector<Node*> rewards = rewardDisplaySection->Children();
    for (auto child = rewards.rbegin(); child != rewards.rend(); ++child) {
        // The coins' place is itself a child of the row and must survive, since the coin icon is
        // put into it below.
        if (*child != &*coinDisplaySection) (*child)->DestroyNow();
    }
    const std::vector<Node*> coins = coinDisplaySection->Children();
    for (auto child = coins.rbegin(); child != coins.rend(); ++child) (*child)->DestroyNow();
    _coinIconText = {};
    const bool isFallbackOn = IsCoinFallbackEnabled();
    for (const ShopGood& good : _product->goods) {
        if (good.goodType == GoodType::NoAds && Inventory::NoAds.Value() == 1) continue;
        if (IsCoin(good.goodType)) {
            // The first coin good makes the icon and later ones add to it: 500 and then 250 leave
            // one icon that reads 750. If no icon could be made, the next coin good tries again.
            if (_coinIconText) {
                AddToCoinIcon(good.amount);
            } else if (const Ref<Node> icon =
                           GoodPrefabManagerSO::AddGoodIcon(*coinDisplaySection, good, GoodIconSize, true)) {
                _coinIconText = icon->GetInChildren<ui::Text>(Inactive::Include);
            }
        } else if (good.goodType >= GoodType::NoAds && good.goodType <= GoodType::FreeShuffle) {
            // A place of the icon's size in the row: the icon itself is scaled down from a larger one.
            Node& place = kit::Box(*rewardDisplaySection, Vec2(GoodIconSize), "good");
            GoodPrefabManagerSO::AddGoodIcon(place, good, GoodIconSize, true);
        } else if (isFallbackOn && good.coinEquivalent > 0) {
            if (_coinIconText) {
                AddToCoinIcon(good.coinEquivalent);
            } else {
                const ShopGood coins{GoodType::Coin1, good.coinEquivalent, 0};
                const Ref<Node> icon = GoodPrefabManagerSO::AddGoodIcon(*coinDisplaySection, coins, GoodIconSize, true);
                if (icon) _coinIconText = icon->GetInChildren<ui::Text>(Inactive::Include);
            }
        }
    }
    coinDisplaySection->SetActive(!coinDisplaySection->Children().empty());
}

void BundleOfferView::AddToCoinIcon(int amount) {
    if (!_coinIconText) return;
    // The label itself holds the running total: it is read back, added to and grouped again. The
    // sum stops at the largest int instead of wrapping to a negative.
    const int sum = engine::SaturatingAdd(GoodPrefabManagerSO::ReadAmount(_coinIconText->GetText()), amount);
    _coinIconText->SetText(GoodPrefabManagerSO::GroupDigits(sum));
}

void BundleOfferView::SetupDiscountAndPriceUI() {
    textOnBuyBtn->node.SetActive(true);
    Node& tag = infoTagText->node;
    if (BundleOfferManager::Instance()->IsProductRetrievedFromShop()) {
        tag.SetActive(true);
        infoTagText->SetText("30% OFF");
    } else if (_product->showRibbon < 1) {
        tag.SetActive(false);
    } else {
        tag.SetActive(true);
        infoTagText->SetText(_product->ribbonText);
    }
    const std::string price = PurchasingManager::Instance()->GetProductPriceString(_product->productId);
    // Without a valid price the button dims and takes no taps. The next InitUI puts it back before
    // the price is asked for again.
    if (!OfferRules::IsPriceValid(price)) {
        DeactivateBuyBtn();
        textOnBuyBtn->SetText("Not available yet!");
        return;
    }
    textOnBuyBtn->SetText(price);
}

void BundleOfferView::DeactivateBuyBtn() {
    buyBtn->interactable = false;
    _buyFade = tween::Fade(buyGroup, DeactivatedAlpha, 0.1f).Eased(Ease::InOutSine);
}

void BundleOfferView::SetExtraInfoTagText(const std::string& first, const std::string& second) {
    const std::array<const std::string*, 2> texts{&first, &second};
    for (size_t index = 0; index < extraInfoTagText.size(); ++index) {
        if (!extraInfoTagText[index]) return;
        Node* tag = extraInfoTagText[index]->node.Parent();
        // The label's parent is switched, so an empty text takes its plate away too.
        tag->SetActive(!texts[index]->empty());
        extraInfoTagText[index]->SetText(*texts[index]);
    }
}

// The source is empty for a card outside both popups, and for the lives popup when it is missing
// or was opened from somewhere not listed.
std::string BundleOfferView::Source() const {
    using Opened = OutOfLivesPopUp::OpenedInLocation;
    switch (cardLocation) {
        case CardLocation::OutOfSpacePopUp: return "bundle_offer_on_out_of_space";
        case CardLocation::OutOfLivesPopUp: {
            const Ref<PopUpManager> popups = PopUpManager::Instance();
            const Opened opened = popups && popups->outOfLivesPopUp ? popups->outOfLivesPopUp->OpenedIn : Opened::None;
            if (opened == Opened::MainMenu) return "bundle_offer_on_out_of_lives_in_main_menu";
            if (opened == Opened::OnRetry) return "bundle_offer_on_out_of_lives_in_game_retry";
            if (opened == Opened::OnFail) return "bundle_offer_on_out_of_lives_in_game_fail";
            return {};
        }
        case CardLocation::None: return {};
    }
    return {};
}

void BundleOfferView::BuyProduct() {
    if (!_product) return;
    // The rescue record goes first: the store's sheet may outlive this card.
    const ShopProduct product = *_product;
    PlayerData::BundleOfferToRescue.Set(ToJson(product));
    const std::string source = Source();
    // Set for the lives popup's card alone, so that rescuing a purchase made elsewhere does not
    // ask for a refill.
    if (cardLocation == CardLocation::OutOfLivesPopUp) PlayerData::RefillLivesOnRescue.Set(true);
    const int level = PlayerData::LevelNumber();
    AnalyticsManager::Event("offer_accepted", level, Params::New().Set("type", source).Set("level", level));
    PopUpManager::Instance()->PressOutOfLivesPopUpOffer(true);
    // product and source are captured by value, because the callback can run after this method has
    // returned. On failure both rescue values are reset, so that nothing is left to grant later.
    PurchaseFlow::Buy(
        product.productId, source, this, [this, product, source] { OnBought(product, source); },
        [] {
            PlayerData::BundleOfferToRescue.Set("");
            PlayerData::RefillLivesOnRescue.Set(false);
        });
}

void BundleOfferView::OnBought(const ShopProduct& product, const std::string& source) {
    const Ref<BundleOfferManager> manager = BundleOfferManager::Instance();
    // The purchasing manager grants the shop's own bundle itself.
    if (!(manager && manager->IsProductRetrievedFromShop())) product.Use(source);
    if (product.oneTime) {
        PlayerData::MarkOneTimePurchased(product.uniqueId);
        node.SetActive(false);
    }
    // Cleared only after the goods are granted: an interruption before this point leaves the
    // purchase on record.
    PlayerData::BundleOfferToRescue.Set("");
    PlayerData::RefillLivesOnRescue.Set(false);
    // Free boosters from the bundle reach the current attempt's snapshot through these ids, before
    // the popup is told of the purchase. A bundle without them skips the refresh.
    std::vector<int> freeIds;
    for (const ShopGood& good : product.goods) {
        if (const std::optional<int> id = FreeBoosterId(good.goodType)) freeIds.push_back(*id);
    }
    const auto refreshFreeBoosters = [&freeIds] {
        if (freeIds.empty()) return;
        if (const Ref<FreeBoosterManager> free = FreeBoosterManager::Instance()) {
            free->RefreshSnapshotForCurrentAttempt(freeIds);
        }
    };
    if (cardLocation == CardLocation::OutOfSpacePopUp) {
        refreshFreeBoosters();
        RewardUIManager::IsAutoTap = true;
        PopUpManager::Instance()->BuySpecialOfferForOutOfSpacePopUp();
    } else if (cardLocation == CardLocation::OutOfLivesPopUp) {
        refreshFreeBoosters();
        if (manager) manager->RefillLivesAfterBundlePurchase();
        if (const Ref<PopUpManager> popups = PopUpManager::Instance(); popups && popups->outOfLivesPopUp) {
            popups->outOfLivesPopUp->BundleBought();
        }
    }
    if (RewardUIManager::Instance()) PurchaseFlow::ShowGoods(product.goods);
}

}  // namespace vintral
