#pragma once

#include "game/Game.h"

namespace vintral::RainbowYarnSystem {

/// One part of an info panel, and how it pops in.
struct InfoPanelAnimator {
    void Reset() const { Transform->SetLocalScale(0); }
    Tween GetTween() const { return tween::Scale(Transform, 1, Duration).Eased(Ease).Delayed(Delay); }

    Ref<Node> Transform;
    engine::Ease Ease = engine::Ease::OutBack;
    float Duration = 0.22f;
    float Delay = 0;
};

/// Explains the rainbow yarn in a few pictures that pop in one after another.
class RainbowYarnInfoPanel final : public Component {
public:
    static Ref<RainbowYarnInfoPanel> Build(Node& parent);

    void Open();
    void Hide();

    Event<> OnClosed;

private:
    std::vector<InfoPanelAnimator> _animators;
    Tween _entrance;
};

}  // namespace vintral::RainbowYarnSystem
