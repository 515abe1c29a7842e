#pragma once

#include "engine/tween/Tween.h"

namespace engine::ui {
class CanvasGroup;
class Graphic;
class Image;
class ScrollView;
class Shape;
class Slider;
}  // namespace engine::ui

/// Tweens of UI nodes. tween::Kill on the object that was named ends them.
namespace engine::tween {

Tween Anchored(NodeArg target, Vec2 to, float seconds);
Tween AnchoredX(NodeArg target, float to, float seconds);
Tween AnchoredY(NodeArg target, float to, float seconds);
/// Of the size delta, which is the size unless the node stretches.
Tween Size(NodeArg target, Vec2 to, float seconds);

Tween Fade(Ref<ui::Graphic> target, float to, float seconds);
Tween Fade(Ref<ui::CanvasGroup> target, float to, float seconds);
Tween Tint(Ref<ui::Graphic> target, Color to, float seconds);
Tween Fill(Ref<ui::Image> target, float to, float seconds);
Tween Fill(Ref<ui::Shape> target, float to, float seconds);
Tween Fill(Ref<ui::Slider> target, float to, float seconds);
Tween Scroll(Ref<ui::ScrollView> target, float position, float seconds);

}  // namespace engine::tween
