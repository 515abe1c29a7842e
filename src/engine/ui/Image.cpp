#include "engine/ui/Image.h"

#include "engine/render/paint/Painter.h"

namespace engine::ui {

Rect FilledPart(const Rect& whole, Fill fill, float amount) {
    const Vec2 missing = whole.Size() * (1 - Clamp01(amount));
    Rect part = whole;
    if (fill == Fill::FromLeft) part.max.x -= missing.x;
    if (fill == Fill::FromRight) part.min.x += missing.x;
    if (fill == Fill::FromBottom) part.max.y -= missing.y;
    if (fill == Fill::FromTop) part.min.y += missing.y;
    return part;
}

void Image::Paint(Painter& painter) {
    if (fillAmount <= 0) return;
    const bool sliced = sprite && slices.Total() != Vec2(0);
    const bool round = fill == Fill::Clockwise || fill == Fill::Anticlockwise;
    const Rect whole = keepAspect && !sliced ? sprite.FittedIn(LocalRect()) : LocalRect();
    const Rect part = FilledPart(whole, fill, fillAmount);

    if (round && fillAmount < 1) {
        painter.DrawSector(sprite, whole, fill == Fill::Clockwise ? fillAmount : -fillAmount, color);
    } else if (sliced) {
        painter.DrawSliced(sprite, part, {slices.left, slices.bottom, slices.right, slices.top}, color);
    } else if (sprite) {
        painter.DrawSprite(sprite, part, color, FilledPart({{0, 0}, {1, 1}}, fill, fillAmount));
    } else {
        painter.DrawRect(part, color);
    }
}

}  // namespace engine::ui
