#pragma once

#include "game/Game.h"

namespace engine::ui {
class CanvasGroup;
class HoleMask;
}  // namespace engine::ui

namespace vintral {

/// Darkens the screen but for a hole over one button, which alone takes taps, and bobs an arrow at it.
class ButtonQuestTutorialMask final : public Component {
public:
    static Ref<ButtonQuestTutorialMask> Build(Node& parent);

    /// With `fitTarget` the hole takes the target's size and follows it.
    void Initialize(NodeArg targetRect, bool fitTarget);
    void PlayArrowLoop();
    void HideAndDestroy();

    /// From the target, in its space.
    Vec3 arrowOffset{0, 260, 0};
    float arrowMoveDistance = 20;
    float arrowMoveDuration = 0.7f;

private:
    Ref<ui::CanvasGroup> canvasGroup;
    Ref<ui::HoleMask> unmask;
    Ref<Node> unmaskTransform;
    Ref<Node> arrow;
    Tween _arrowTween;
};

}  // namespace vintral
