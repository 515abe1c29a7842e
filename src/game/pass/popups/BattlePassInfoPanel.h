#pragma once

#include <memory>
#include <vector>

#include "game/Game.h"
#include "game/kit/InfoPanelAnimator.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace vintral {

class IBattlePass;

/// The pass's rules, popping in one after another.
class BattlePassInfoPanel final : public Component {
public:
    static Ref<BattlePassInfoPanel> Build(Node& parent);

    void Setup(const std::shared_ptr<IBattlePass>& pass, Action onHide);
    void Hide();

    Ref<ui::Text> titleText;
    std::vector<kit::InfoPanelAnimator> _animators;
    Ref<ui::Button> closeButton;
    Action OnHide;
};

}  // namespace vintral
