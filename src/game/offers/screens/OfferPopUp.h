#pragma once

#include <optional>

#include "engine/core/TimeSpan.h"
#include "game/economy/purchasing/ShopProduct.h"
#include "game/foundation/save/Saved.h"
#include "game/offers/common/Offer.h"
#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace vintral {

class OfferShelf;

/// The popup of an offer that runs for a while: its goods, its ribbon and prices, its stock and a countdown, and the
/// purchase. The scheduled and the timed offer each derive their own, which say where the offer comes from.
class OfferPopUp : public PopUpBase {
public:
    void InitUI();
    void Open() override;
    void Close() override;
    void DeactivateBuyBtn();
    void UpdateTimerText();

    /// The text of the countdown at the top.
    static std::string EndsInText(TimeSpan remaining);

protected:
    /// The popup's nodes, under a title that the offer's theme replaces.
    static void BuildLayout(OfferPopUp& self, Node& root);

    // What the feature supplies.
    /// The manager, when there is one.
    virtual const OfferShelf* Shelf() const = 0;
    /// Empty when the countdown shows nothing.
    virtual std::string CountdownText() = 0;
    /// "type" in the offer's events.
    virtual std::string_view AnalyticsType() const = 0;
    virtual void MarkSeen() = 0;
    /// Starts the purchase of a copy of the offer shown.
    virtual void BuyProduct() = 0;

    /// Set up now when the manager is ready, and again whenever it is or has a new offer; the countdown and the end
    /// of the offer follow the manager's events.
    void Follow(bool isReady, Event<>& initialized, Event<>& newOfferSet, Event<>& timerChanged, Event<>& expired);
    /// Buys `offer`, a copy of the one shown, with its rescue written under `rescueKey`; a success grants it with
    /// `source`, lets `record` count it, closes the popup, raises `closedAfterBuy` and shows the goods.
    void StartPurchase(const ShopProduct& offer, const std::string& rescueJson, const SavedText& rescueKey,
                       std::string source, Event<>& closedAfterBuy, Action record);

private:
    void OnEnable() override;
    void OnDisable() override;
    const ShopProduct* CurrentOffer() const;
    void Report(std::string_view event) const;
    void CloseAfterBuy(Event<>& closedAfterBuy);
    void SpinLoadingCircle(bool isSpinning);
    void SetTheme();
    void ReActivateBuyBtn();
    void DynamicallyCreateOfferGoodsSection();
    void SetupDiscountAndPriceUI();
    void SetupStockWarningUI();
    bool IsBuyPriceValid(std::string& price);
    bool IsOriginalPriceValid(std::string& price) const;
    void DeactivateAllCustomPriceDisplays();

    Ref<ui::Button> buyBtn;
    Ref<ui::CanvasGroup> buyGroup;
    Ref<ui::Text> headerText;
    Ref<ui::Text> timerText;
    Ref<ui::Text> textOnBuyBtn;
    Ref<ui::Text> discountText;
    Ref<ui::Text> bottomWarningText;
    Ref<Node> circleLoadingImg;
    Ref<Node> offerGoodsSection;
    Ref<Node> goodShowcase;
    Ref<Node> discountSticker;
    Ref<Node> priceDisplayCase1;
    Ref<Node> priceDisplayCase2;
    Ref<Node> priceDisplayCase3;
    Ref<Node> exitBtn;
    // What the theme paints.
    Ref<Node> backgroundImg;
    Ref<Node> discountTagImg;
    Ref<Node> goodShowcaseImg;
    Ref<Node> exitBtnImg;
    Ref<Node> buyBtnImg;

    std::optional<Offer::Theme> _currentTheme;
    Vec2 _originalGoodShowcasePos;
    Vec2 _originalDiscountStickerPos;
    bool _midSecPosChanged = false;
    bool _isInitialized = false;
    int _displayMethod = 0;
    Tween _circleLoadingTween;
    Tween _buyFade;
};

}  // namespace vintral
