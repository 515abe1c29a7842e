#pragma once

#include "game/Game.h"
#include "game/kit/InfoPanelAnimator.h"

namespace engine::ui {
class Button;
}

namespace vintral {

/// The win streak's rules, in a few rows that pop in one after another.
class ConsecutiveWinInfoPanel final : public Component {
public:
    static Ref<ConsecutiveWinInfoPanel> Build(Node& parent);

    /// `onHide` runs when the player closes it.
    void Open(Action onHide = {});
    void Hide();

    Ref<ui::Button> closeButton;

private:
    std::vector<kit::InfoPanelAnimator> _animators;
    Action OnHide;
    Tween _entrance;
};

}  // namespace vintral
