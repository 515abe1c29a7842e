#pragma once

#include "game/kit/Ui.h"

namespace vintral {

namespace kit {
class Widget;
}

/// What every card for sale has: a buy button, on which a ring turns until the price is known.
class ShopCard : public Component {
public:
    virtual void BuyProduct() = 0;

protected:
    /// For a layout: adds the button and sets the references.
    kit::Widget BuildBuyButton(NodeArg parent, Vec2 size);
    void ShowPrice(std::string price);
    /// The source of a purchase made in the shop itself.
    static std::string ShopSource();

    void OnEnable() override;

    Ref<ui::Button> buyButton;

private:
    void OnDisable() override { _spinTween.Kill(); }

    Ref<ui::Text> priceText;
    Ref<Node> circleLoadingImg;
    Tween _spinTween;
    bool _isInitialized = false;
};

}  // namespace vintral
