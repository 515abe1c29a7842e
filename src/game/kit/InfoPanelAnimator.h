#pragma once

#include "game/Game.h"

namespace vintral::kit {

/// One element of a rules panel, and how it pops in.
struct InfoPanelAnimator {
    Ref<Node> Transform;
    engine::Ease Ease = engine::Ease::OutBack;
    float Duration = 0.25f;
    float Delay = 0;
    /// Slides up from below the panel instead of growing from nothing.
    bool isSlide = false;

    /// The pose it comes in from.
    void Reset() const;
    /// Its entrance, not yet started.
    Tween GetTween() const;

    /// Hides the elements, then pops them in one after another, each with a soft tap as it lands, or with
    /// `onEachLanded` when one is given.
    static Sequence PopIn(Owner owner, const std::vector<InfoPanelAnimator>& animators, Action onEachLanded = {});
};

}  // namespace vintral::kit
