#pragma once

#include "engine/render/paint/Sprite.h"
#include "game/Game.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace vintral {

/// Drops in from the top to say what the active booster is waiting for.
class BoosterInfoPanel final : public Component {
public:
    static Ref<BoosterInfoPanel> Build(Node& parent);

    void Open(const std::string& txt, float txtSize, const std::string& headerText, Sprite icon);
    void Close();
    /// Cancels the booster, except in its tutorial.
    void ExtPressed();

private:
    static constexpr float OpenY = 912;
    static constexpr float ClosedY = 1400;

    void Slide(float y, float alpha);

    Ref<ui::RectTransform> rectTransform;
    Ref<ui::Text> headerTxt;
    Ref<ui::Text> infoText;
    Ref<ui::Button> extBtn;
    Ref<ui::Image> iconImg;
    Ref<ui::CanvasGroup> canvasGroup;
    Tween _panelTween;
    Tween _fadeTween;
};

}  // namespace vintral
