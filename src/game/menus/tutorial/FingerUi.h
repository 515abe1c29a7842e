#pragma once

#include "game/menus/tutorial/TappingFinger.h"

namespace engine::ui {
class Graphic;
class RectTransform;
}  // namespace engine::ui

namespace vintral {

/// The tutorial's finger over the screen's buttons. Its tip is at its node.
class FingerUi final : public TappingFinger {
public:
    static Ref<FingerUi> Build(Node& parent);
    FingerUi() : TappingFinger({.rest = 1, .lifted = 1.2f, .pressedMark = 0.2f, .releasedMark = 0.13f}) {}

    /// From the middle of the canvas.
    void SetPosition(Vec2 pos);

private:
    Tween FadeFinger(float alpha, float seconds) override;
    Tween FadeMark(float alpha, float seconds) override;
    Node& Mark() override;

    Ref<ui::Graphic> fingerAsset;
    Ref<ui::Graphic> touchAsset;
    Ref<ui::RectTransform> rectTransform;
};

}  // namespace vintral
