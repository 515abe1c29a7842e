#pragma once

#include "game/Game.h"
#include "game/kit/InfoPanelAnimator.h"

namespace vintral {

/// The coin rush's rules, in a few rows that pop in one after another.
class ProgressOfferInfoPanel final : public Component {
public:
    static Ref<ProgressOfferInfoPanel> Build(Node& parent);

    void Open(Action onHide = {});
    void Hide();

private:
    std::vector<kit::InfoPanelAnimator> _animators;
    Action OnHide;
    Tween _entrance;
};

}  // namespace vintral
