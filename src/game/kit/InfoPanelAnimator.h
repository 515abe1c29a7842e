#pragma once

#include "game/Game.h"

namespace vintral::kit {

/// One element of a rules panel, and how it pops in.
struct InfoPanelAnimator {
    Ref<Node> Transform;
    engine::Ease Ease = engine::Ease::OutBack;
    float Duration = 0.25f;
    float Delay = 0;

    void Reset() const { Transform->SetLocalScale(0); }
    Tween GetTween() const { return tween::Scale(Transform, 1, Duration).Eased(Ease).Delayed(Delay); }

    /// Hides the elements, then pops them in one after another, each with a soft tap.
    static Sequence PopIn(Owner owner, const std::vector<InfoPanelAnimator>& animators);
};

}  // namespace vintral::kit
