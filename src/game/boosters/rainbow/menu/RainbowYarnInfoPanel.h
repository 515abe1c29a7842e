#pragma once

#include "game/Game.h"
#include "game/kit/InfoPanelAnimator.h"

namespace vintral::RainbowYarnSystem {

/// Explains the rainbow yarn in a few pictures that pop in one after another.
class RainbowYarnInfoPanel final : public Component {
public:
    static Ref<RainbowYarnInfoPanel> Build(Node& parent);

    void Open();
    void Hide();

    Event<> OnClosed;

private:
    std::vector<kit::InfoPanelAnimator> _animators;
    Tween _entrance;
};

}  // namespace vintral::RainbowYarnSystem
