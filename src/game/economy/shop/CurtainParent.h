#pragma once

#include "game/kit/Ui.h"

namespace vintral {

class CoinBar;
class ShopObject;

/// The shop's frame: an awning and two curtains that slide in, after which the cards are revealed one by one.
class CurtainParent final : public Component {
public:
    static constexpr float SideWidth = 103;
    static constexpr float TopClosedY = 250;
    static constexpr float LeftClosedX = -80;
    static constexpr float RightClosedX = -23;
    static constexpr Vec2 ExitButtonAway{-124, 120};

    void Open();
    void Close();
    void CloseOrOpenExitButton(bool isOpen);

    Ref<Node> topCurtain;
    Ref<Node> leftCurtain;
    Ref<Node> rightCurtain;
    Ref<Node> exitButton;
    Ref<CoinBar> coinBar;
    /// In the order in which they are revealed.
    std::vector<Ref<ShopObject>> shopObjects;

private:
    void KillTweens();
    Routine RevealCards();

    std::array<Tween, 3> _curtainTweens;
    Tween _exitButtonTween;
};

}  // namespace vintral
