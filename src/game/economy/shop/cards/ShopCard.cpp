/*
 * Keeps a buy button disabled under a turning ring until ShowPrice supplies the text. A card's
 * layout must call BuildBuyButton before OnEnable or ShowPrice runs, because both use the widgets
 * it sets.
 */
#include "game/economy/shop/cards/ShopCard.h"

#include "game/kit/Kit.h"

namespace vintral {

kit::Widget ShopCard::BuildBuyButton(NodeArg parent, Vec2 size) {
    const kit::Widget button = kit::Button(parent, "buyButton", "", kit::Go, size);
    button.Into(buyButton, priceText).OnClick(*this, &ShopCard::BuyProduct);
    priceText->SetFontSize(size.y * 0.48f);
    buyButton->interactable = false;
    circleLoadingImg = kit::Icon(button, "spinner", size.y * 0.62f);
    return button;
}

void ShopCard::OnEnable() {
    constexpr float SecondsPerTurn = 4;
    // A card that already has its price does not start the ring again when re-enabled.
    if (_isInitialized) return;
    _spinTween = tween::LocalRotate(circleLoadingImg, {0, 0, -360}, SecondsPerTurn)
                     .Relative()
                     .Eased(Ease::Linear)
                     .Loops(Forever);
}

void ShopCard::ShowPrice(std::string price) {
    _isInitialized = true;
    // The spin loops forever, so it has to be killed.
    _spinTween.Kill();
    circleLoadingImg->SetActive(false);
    priceText->SetText(std::move(price));
    buyButton->interactable = true;
}

std::string ShopCard::ShopSource() {
    return Scenes::ActiveName() == "DailyPuzzleScene" ? "Shop_Daily" : "Shop";
}

}  // namespace vintral
