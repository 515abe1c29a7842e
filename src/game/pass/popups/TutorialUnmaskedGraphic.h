#pragma once

#include "game/Game.h"

namespace engine::ui {
class CanvasGroup;
class HoleMask;
}  // namespace engine::ui

namespace vintral {

/// Darkens the screen but for a hole that taps pass through, with an arrow that points into it.
class TutorialUnmaskedGraphic final : public Component {
public:
    static Ref<TutorialUnmaskedGraphic> Build(Node& parent);

    void Initialize();
    void Show();
    void Hide();
    /// Over the target's pivot; the arrow then moves by its offset.
    void SetPosition(NodeArg target);
    void SetLocalPosition(Vec3 position);
    /// The hole keeps its own size.
    void SetSize(NodeArg) {}

    Ref<Node> unmaskTransform;
    Ref<Node> arrow;
    Vec3 arrowOffset{0, 230, 0};

private:
    Ref<ui::CanvasGroup> _canvasGroup;
    Ref<ui::HoleMask> _hole;
    Tween _arrowLoop;
};

}  // namespace vintral
