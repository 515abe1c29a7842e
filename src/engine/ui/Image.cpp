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

void Image::PaintMarginCopies(Painter& painter, const Rect& whole) const {
    // A wide window's margins are as wide as the screen at most, beyond what anyone's display has.
    constexpr int MostCopies = 4;
    const Rect reach = DrawnRect();
    // The soft edges of neighbours lie on the same pixel, where together they are as solid as the picture.
    const float width = whole.Width() - 1 / std::max(painter.PixelScale(), 1e-3f);
    if (width <= 0 || reach == LocalRect()) return;
    for (const float side : {-1.0f, 1.0f}) {
        const float edge = side < 0 ? whole.min.x : whole.max.x;
        const float end = side < 0 ? reach.min.x : reach.max.x;
        for (int copy = 1; copy <= MostCopies && (end - edge) * side > (copy - 1) * width; ++copy) {
            // Every other copy is mirrored, so that each meets the next in a line of the same pixels.
            const Painter::Scope scope(painter);
            const Rect placed{whole.min + Vec2(side * copy * width, 0), whole.max + Vec2(side * copy * width, 0)};
            if (copy % 2) painter.Mirror(placed.Center().x);
            painter.DrawSprite(sprite, placed, color);
        }
    }
}

void Image::Paint(Painter& painter) {
    if (fillAmount <= 0) return;
    const bool sliced = sprite && slices.Total() != Vec2(0);
    const bool round = fill == Fill::Clockwise || fill == Fill::Anticlockwise;
    // A picture keeps its own width; only plain colour reaches into the margins.
    const Rect whole = !sprite ? DrawnRect() : keepAspect && !sliced ? sprite.FittedIn(LocalRect()) : LocalRect();
    const Rect part = FilledPart(whole, fill, fillAmount);

    if (round && fillAmount < 1) {
        painter.DrawSector(sprite, whole, fill == Fill::Clockwise ? fillAmount : -fillAmount, color);
    } else if (sliced) {
        painter.DrawSliced(sprite, part, {slices.left, slices.bottom, slices.right, slices.top}, color);
    } else if (sprite) {
        painter.DrawSprite(sprite, part, color, FilledPart({{0, 0}, {1, 1}}, fill, fillAmount));
        if (fillsMargins && fillAmount >= 1) PaintMarginCopies(painter, whole);
    } else {
        painter.DrawRect(part, color);
    }
}

}  // namespace engine::ui
