#pragma once

#include "game/economy/purchasing/ShopProduct.h"
#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace vintral {

class PopUpVideo;

/// Sells the removal of adverts. Its exit button comes late.
class NoAdsPopUp final : public PopUpBase {
public:
    static Ref<NoAdsPopUp> Build(Node& parent);

    /// Until then a spinner stands in for the price, and the button buys nothing.
    void Init(const ShopProduct& bundleProduct);
    using PopUpBase::Open;
    void Open(bool inGameControl);
    void Close() override;

private:
    void OnEnable() override;
    void OnDisable() override { ShowSpinner(false); }
    void ShowSpinner(bool isShown);
    void OpenExtBtnInvoke();
    void HideExtBtn();
    void ExtBtnPressed();
    void BuyProduct();
    void OnPurchased();
    void CloseForBuy();

    Ref<PopUpVideo> video;
    Ref<ui::CanvasGroup> extBtn;
    Ref<ui::Button> buyButton;
    Ref<ui::Text> priceText;
    Ref<Node> circleLoadingImg;

    ShopProduct product;
    bool _isInitialized = false;
    Tween _circleLoadingTween;
    Tween _extBtnTween;
};

}  // namespace vintral
