/*
 * Paints back to front in one rectangle around the node's origin: size (2, 1) spans (-1, -0.5) to
 * (1, 0.5).
 */
#include "engine/render/paint/WorldSprite.h"

#include "engine/render/paint/Painter.h"

namespace engine {

void WorldSprite::Paint(Painter& painter) {
    const Rect rect{size / -2.0f, size / 2.0f};
    if (shape) painter.DrawShape(rect, *shape, color);
    if (sprite) painter.DrawSprite(sprite, sprite.FittedIn(rect), color);
    if (!shape && !sprite) painter.DrawRect(rect, color);
}

}  // namespace engine
