/*
 * Builds the tweens of UI properties by pairing a way to read and a way to write each one with its
 * target value. Rectangle properties go through OfRect, plain fields through OfValue, and values
 * behind accessors straight to Property.
 */
#include "engine/ui/Tweens.h"

#include "engine/tween/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Slider.h"

namespace engine::tween {
namespace {

/// Moves a property of the target's rectangle. The tween answers to the rectangle's node and to the object named.
template <class T, class Get, class Set>
Tween OfRect(NodeArg target, Get get, Set set, T to, float seconds) {
    const Ref<ui::RectTransform> rect = ui::RectOf(target);
    // The start value is read inside this function, when the tween engine calls it, and then stays
    // fixed for the steps that follow.
    return Animation::Play(target.node, target.given, seconds, [=](bool relative) {
        const T from = get(*rect);
        // From 100 with a `to` of 30, a relative tween ends at 130 and an absolute one at 30.
        const T end = relative ? from + to : to;
        // At a progress of exactly 1 the end value itself is set, so rounding in Lerp cannot leave
        // the property slightly off.
        return Animation::Show([=](float progress) { set(*rect, progress == 1 ? end : Lerp(from, end, progress)); });
    });
}

// Capturing the reference parameter by reference reaches the field itself, so the lambdas remain
// valid after this function returns.
template <class T>
Tween OfValue(Owner owner, T& value, T to, float seconds) {
    // The tween dies with the owner of the value, so the reference cannot dangle.
    return Property<T>(
        owner, [&value] { return value; }, [&value](T now) { value = now; }, to, seconds);
}

}  // namespace

Tween Anchored(NodeArg target, Vec2 to, float seconds) {
    using ui::RectTransform;
    return OfRect(target, std::mem_fn(&RectTransform::Anchored), std::mem_fn(&RectTransform::SetAnchored), to, seconds);
}

Tween AnchoredX(NodeArg target, float to, float seconds) {
    // The rectangle yields its whole position, so x is picked out here to match a setter that
    // takes x alone.
    const auto get = [](const ui::RectTransform& rect) { return rect.Anchored().x; };
    return OfRect(target, get, std::mem_fn(&ui::RectTransform::SetAnchoredX), to, seconds);
}

Tween AnchoredY(NodeArg target, float to, float seconds) {
    const auto get = [](const ui::RectTransform& rect) { return rect.Anchored().y; };
    return OfRect(target, get, std::mem_fn(&ui::RectTransform::SetAnchoredY), to, seconds);
}

Tween Size(NodeArg target, Vec2 to, float seconds) {
    using ui::RectTransform;
    return OfRect(target, std::mem_fn(&RectTransform::SizeDelta), std::mem_fn(&RectTransform::SetSizeDelta), to,
                  seconds);
}

Tween Fade(Ref<ui::Graphic> target, float to, float seconds) {
    // Drives only the alpha inside the colour and leaves red, green and blue to others.
    return OfValue(target, target->color.a, to, seconds);
}

Tween Fade(Ref<ui::CanvasGroup> target, float to, float seconds) {
    return OfValue(target, target->alpha, to, seconds);
}

Tween Tint(Ref<ui::Graphic> target, Color to, float seconds) {
    // Writes the whole colour, alpha included, so a Fade running on the same graphic would be
    // overwritten, or overwrite this.
    return OfValue(target, target->color, to, seconds);
}

Tween Fill(Ref<ui::Image> target, float to, float seconds) {
    return OfValue(target, target->fillAmount, to, seconds);
}

Tween Fill(Ref<ui::Shape> target, float to, float seconds) {
    return OfValue(target, target->fillAmount, to, seconds);
}

Tween Fill(Ref<ui::Slider> target, float to, float seconds) {
    // Goes through SetValue at each step instead of writing a field, so whatever the slider does
    // on a new value happens during the tween too.
    return Property<float>(
        target, [target] { return target->Value(); }, [target](float value) { target->SetValue(value); }, to, seconds);
}

Tween Scroll(Ref<ui::ScrollView> target, float position, float seconds) {
    return Property<float>(
        target, [target] { return target->Position(); }, [target](float now) { target->SetPosition(now); }, position,
        seconds);
}

}  // namespace engine::tween
