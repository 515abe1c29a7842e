/*
 * Lays out and sells one offer, whichever shelf the derived popup supplies. Follow ties the
 * shelf's events to the popup: InitUI rebuilds the theme, goods, prices and stock text for the
 * current offer, timer ticks refresh the countdown, and expiry dims the buy button. Until the
 * first set-up succeeds, a loading circle stands in for the price. A tap on the buy button goes to
 * the derived BuyProduct, which calls StartPurchase; a completed purchase is recorded, closes the
 * popup and then shows the goods.
 */
#include "game/offers/screens/OfferPopUp.h"

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/currencies/Inventory.h"
#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/economy/purchasing/PurchaseFlow.h"
#include "game/economy/purchasing/PurchasingManager.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/foundation/time/TimeDisplayFormatter.h"
#include "game/kit/Skin.h"
#include "game/kit/Ui.h"
#include "game/offers/common/OfferPurchase.h"
#include "game/offers/common/OfferTheme.h"
#include "game/offers/screens/OfferShelf.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

// From this many days on, EndsInText shows the offer as infinite; with 364 days left it still
// counts down.
constexpr float InfiniteDays = 365;
/// How far the goods and the ribbon rise when the prices stand in a row beneath them.
constexpr float MidSectionRise = 135.5f;
constexpr float DeactivatedAlpha = 0.6f;
constexpr float GoodIconSize = 230;

Vec2 LocalPosition(const Ref<Node>& node) {
    return ui::RectOf(*node).Anchored();
}

void SetLocalPosition(const Ref<Node>& node, Vec2 position) {
    ui::RectOf(*node).SetAnchored(position);
}

// Fills the first two texts under the node, inactive ones included. A display with a single text
// ignores the second string, and a second text that is given no string is emptied.
void SetTexts(const Ref<Node>& display, const std::string& first, const std::string& second = {}) {
    std::vector<Ref<ui::Text>> texts = display->GetAllInChildren<ui::Text>(Inactive::Include);
    if (!texts.empty()) texts[0]->SetText(first);
    if (texts.size() > 1) texts[1]->SetText(second);
}

}  // namespace

std::string OfferPopUp::EndsInText(TimeSpan remaining) {
    if (remaining.TotalDays() >= InfiniteDays) return "Infinite Offer!";
    return "Ends in: " + TimeDisplayFormatter::FormatRemaining(remaining);
}

void OfferPopUp::Follow(bool isReady, Event<>& initialized, Event<>& newOfferSet, Event<>& timerChanged,
                        Event<>& expired) {
    // When the shelf is ready its initialised event may already have passed, so the first set-up
    // is done here.
    if (isReady) InitUI();
    initialized.Subscribe(this, &OfferPopUp::InitUI);
    newOfferSet.Subscribe(this, &OfferPopUp::InitUI);
    timerChanged.Subscribe(this, &OfferPopUp::UpdateTimerText);
    expired.Subscribe(this, &OfferPopUp::DeactivateBuyBtn);
}

const ShopProduct* OfferPopUp::CurrentOffer() const {
    const OfferShelf* shelf = Shelf();
    // The helpers called from InitUI dereference this result without a check; InitUI returns early
    // when it is null.
    return shelf ? shelf->CurrentOffer() : nullptr;
}

void OfferPopUp::OnEnable() {
    // The circle is for a popup without a finished set-up; afterwards, showing it again leaves the
    // prices as they are.
    if (!_isInitialized) SpinLoadingCircle(true);
}

void OfferPopUp::OnDisable() {
    if (!_isInitialized) SpinLoadingCircle(false);
}

void OfferPopUp::SpinLoadingCircle(bool isSpinning) {
    // Kills the running rotation first, so that repeated calls do not stack tweens on the same
    // image.
    _circleLoadingTween.Kill();
    circleLoadingImg->SetLocalEuler({}).SetActive(isSpinning);
    if (!isSpinning) return;
    DeactivateAllCustomPriceDisplays();
    textOnBuyBtn->node.SetActive(false);
    _circleLoadingTween =
        tween::LocalRotate(circleLoadingImg, {0, 0, 360}, 4, Turn::Beyond360).Eased(Ease::Linear).Loops(Forever);
}

// Runs again for each newly set offer, so each step has to undo or replace what the previous run
// left behind.
void OfferPopUp::InitUI() {
    const ShopProduct* offer = CurrentOffer();
    if (!offer) {
        // The widgets keep their last content, but the next time the popup is enabled it shows the
        // loading circle again.
        _isInitialized = false;
        return;
    }
    // Without clearing, each set-up would add one more handler and a single tap would start
    // several purchases.
    buyBtn->onClick.Clear();
    buyBtn->onClick.Subscribe(this, [this] { BuyProduct(); });
    // If the last set-up raised the middle section, it goes back to the stored positions;
    // otherwise the present positions are stored. Storing raised ones would add 135.5 again at
    // each set-up: 135.5, then 271.
    if (std::exchange(_midSecPosChanged, false)) {
        SetLocalPosition(discountSticker, _originalDiscountStickerPos);
        SetLocalPosition(goodShowcase, _originalGoodShowcasePos);
    } else {
        _originalDiscountStickerPos = LocalPosition(discountSticker);
        _originalGoodShowcasePos = LocalPosition(goodShowcase);
    }
    _displayMethod = Shelf()->GetPriceDisplayMethod();
    SetTheme();
    // Comes before the price set-up, which may switch the button off again when the store has no
    // valid price.
    ReActivateBuyBtn();
    UpdateTimerText();
    DynamicallyCreateOfferGoodsSection();
    SetupDiscountAndPriceUI();
    SetupStockWarningUI();
    _circleLoadingTween.Kill();
    circleLoadingImg->SetActive(false);
    _isInitialized = true;
}

void OfferPopUp::SetTheme() {
    const OfferThemeSo* theme = nullptr;
    bool isRequestedTheme = false;
    if (!Shelf()->GetCurrentOfferThemeVisuals(theme, isRequestedTheme) || !theme) return;
    // The header follows the offer at every set-up; the pictures only when the theme changes.
    headerText->SetText(isRequestedTheme ? CurrentOffer()->Title : theme->themeDefaultTitle);
    // Reached only after the header text is set, so two offers with the same theme can still have
    // different titles.
    if (_currentTheme == Shelf()->CurrentOfferTheme()) return;
    _currentTheme = Shelf()->CurrentOfferTheme();
    kit::Outline(*headerText, theme->themeFontMaterial);
    if (backgroundImg) kit::Recolor(backgroundImg, theme->popUpBackground);
    if (discountTagImg) kit::Recolor(discountTagImg, theme->popUpDiscountTag);
    if (goodShowcaseImg) kit::Recolor(goodShowcaseImg, theme->popUpGoodShowcase);
    if (exitBtnImg) kit::Recolor(exitBtnImg, theme->popUpExitBtn);
    if (buyBtnImg) kit::Recolor(buyBtnImg, theme->popUpBuyBtn);
}

void OfferPopUp::ReActivateBuyBtn() {
    // A fade still running from DeactivateBuyBtn would go on lowering the alpha set below.
    _buyFade.Kill();
    buyBtn->interactable = true;
    buyGroup->alpha = 1;
}

void OfferPopUp::DeactivateBuyBtn() {
    buyBtn->interactable = false;
    _buyFade = tween::Fade(buyGroup, DeactivatedAlpha, 0.1f).Eased(Ease::InOutSine);
    textOnBuyBtn->SetText("See You Next time!");
}

void OfferPopUp::UpdateTimerText() {
    // A closed popup gets an empty text, so CountdownText is asked only while it is open.
    const std::string text = IsOpen() ? CountdownText() : std::string();
    timerText->SetText(text);
    // An empty clock would look broken: the tag goes with its words.
    if (Node* tag = timerText->node.Parent()) tag->SetActive(!text.empty());
}

void OfferPopUp::DynamicallyCreateOfferGoodsSection() {
    const std::vector<Node*> children = offerGoodsSection->Children();
    // Walks a copy of the list, so destroying a node does not disturb the loop. The old icons go
    // at once, before the new ones are added to the same section.
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->DestroyNow();
    for (const ShopGood& good : CurrentOffer()->goods) {
        // A no-ads good that the player already owns is left out of the display; the offer's goods
        // list itself is unchanged.
        if (good.goodType == GoodType::NoAds && Inventory::NoAds.Value() == 1) continue;
        GoodPrefabManagerSO::AddGoodIcon(*offerGoodsSection, good, GoodIconSize, true, false);
    }
}

// Fetches the store's price and puts it on the button. With an invalid price it switches the
// button off and hides the price displays, and the caller must stop there.
bool OfferPopUp::IsBuyPriceValid(std::string& price) {
    price = PurchasingManager::Instance()->GetProductPriceString(CurrentOffer()->productId);
    if (!OfferRules::IsPriceValid(price)) {
        DeactivateBuyBtn();
        // Set after DeactivateBuyBtn, which writes its own farewell text to the same label.
        textOnBuyBtn->SetText("Not available yet!");
        DeactivateAllCustomPriceDisplays();
        return false;
    }
    textOnBuyBtn->SetText(price);
    return true;
}

bool OfferPopUp::IsOriginalPriceValid(std::string& price) const {
    price = PurchasingManager::Instance()->GetProductPriceString(CurrentOffer()->originalPriceProductId);
    return OfferRules::IsPriceValid(price);
}

void OfferPopUp::DeactivateAllCustomPriceDisplays() {
    priceDisplayCase1->SetActive(false);
    priceDisplayCase2->SetActive(false);
    priceDisplayCase3->SetActive(false);
}

// Decides how the price appears. Without a ribbon only the button shows it. With a ribbon, the
// display method applies only if both the offer's price and the original price are valid.
void OfferPopUp::SetupDiscountAndPriceUI() {
    const ShopProduct& offer = *CurrentOffer();
    textOnBuyBtn->node.SetActive(true);
    std::string buy;
    if (offer.showRibbon < 1) {
        discountSticker->SetActive(false);
        DeactivateAllCustomPriceDisplays();
        IsBuyPriceValid(buy);
        return;
    }
    discountSticker->SetActive(true);
    discountText->SetText(offer.ribbonText);
    if (!IsBuyPriceValid(buy)) return;
    std::string original;
    // The button already shows the price to pay, so the offer can still be bought without a
    // comparison.
    if (!IsOriginalPriceValid(original)) return DeactivateAllCustomPriceDisplays();
    DeactivateAllCustomPriceDisplays();
    // Method 1 shows both prices in their own row and the button says to buy; method 2 adds only
    // the original price and leaves the other on the button; method 3 hides the button's text in
    // favour of a display with both. Other values keep the plain price on the button.
    switch (_displayMethod) {
        case 1:
            textOnBuyBtn->SetText("Buy Now!");
            priceDisplayCase1->SetActive(true);
            SetTexts(priceDisplayCase1, original, buy);
            // The rise is measured from the stored positions, and the flag tells the next InitUI
            // to restore them.
            if (!_midSecPosChanged) {
                SetLocalPosition(discountSticker, _originalDiscountStickerPos + Vec2(0, MidSectionRise));
                SetLocalPosition(goodShowcase, _originalGoodShowcasePos + Vec2(0, MidSectionRise));
                _midSecPosChanged = true;
            }
            break;
        case 2:
            priceDisplayCase2->SetActive(true);
            SetTexts(priceDisplayCase2, original);
            break;
        case 3:
            textOnBuyBtn->node.SetActive(false);
            priceDisplayCase3->SetActive(true);
            SetTexts(priceDisplayCase3, original, buy);
            break;
        default: textOnBuyBtn->SetText(buy); break;
    }
}

void OfferPopUp::SetupStockWarningUI() {
    const int stock = Shelf()->HowManyCurOfferSaleAvailable();
    // The shelf uses -1 for unlimited stock; a value of 2 reads "Only 2 available!".
    bottomWarningText->SetText(stock == -1 ? std::string("Unlimited stock!")
                                           : engine::Format("Only {0} available!", stock));
}

void OfferPopUp::Report(std::string_view event) const {
    const int level = PlayerData::LevelNumber();
    Params params = Params::New().Set("type", AnalyticsType());
    // Only the shown event carries the offer, and it sends the product id, not the price text.
    if (event == "offer_shown") {
        const ShopProduct* offer = CurrentOffer();
        if (offer) params.Set("price_seen", offer->productId);
    }
    AnalyticsManager::Event(event, level, params.Set("level", level));
}

void OfferPopUp::Open() {
    PopUpBase::Open();
    // Must follow the base's Open, since the countdown is written only while IsOpen is true.
    UpdateTimerText();
    MarkSeen();
    Report("offer_shown");
}

void OfferPopUp::Close() {
    // Closing a popup that is not open reports nothing, so a rejection is counted once per
    // opening. A purchase goes through CloseAfterBuy instead, which sends no rejection report.
    if (!IsOpen()) return;
    PopUpBase::Close();
    Report("offer_rejected");
}

// The offer, source and record action are held by the callback, since the store may answer much
// later. The event is held by reference and must outlive the purchase.
void OfferPopUp::StartPurchase(const ShopProduct& offer, const std::string& rescueJson, const SavedText& rescueKey,
                               std::string source, Event<>& closedAfterBuy, Action record) {
    Report("offer_accepted");
    OfferPurchase::Buy(offer.productId, rescueJson, rescueKey, this,
                       [this, offer, source = std::move(source), &closedAfterBuy, record = std::move(record)] {
                           offer.Use(source);
                           // Recorded before closing, because closing raises the event on which
                           // the scheduled offer's manager chooses again from its record.
                           record();
                           CloseAfterBuy(closedAfterBuy);
                           PurchaseFlow::ShowGoods(offer.goods);
                       });
}

void OfferPopUp::CloseAfterBuy(Event<>& closedAfterBuy) {
    // If the popup is no longer open, the rest is skipped; otherwise the count of open popups
    // would be lowered a second time for the same popup.
    if (!std::exchange(_isOpen, false)) return;
    CloseWithoutSetTouchHandler();
    PopUpManager::Instance()->DecreaseActiveOpenPopUpCount();
    PopUpManager::Instance()->CloseBlackScreenWithoutSetTouchHandler();
    HapticManager::Instance()->PlaySoft();
    closedAfterBuy.Raise();
}

}  // namespace vintral
