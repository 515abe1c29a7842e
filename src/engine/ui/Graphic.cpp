#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

Graphic::Graphic() : _transform(RectOf(node)) {}

Rect Graphic::DrawnRect() const {
    constexpr float Rounding = 1;
    Rect rect = LocalRect();
    const Rect screen = CanvasRect(), window = WindowRect();
    if (!fillsMargins || window == screen) return rect;
    // Canvas units are world units. Only an upright rectangle that runs left to right reaches out.
    const Mat4& world = node.WorldMatrix();
    const float scale = world[0].x;
    if (scale <= 0 || world[0].y != 0) return rect;
    const float left = world[3].x + rect.min.x * scale, right = world[3].x + rect.max.x * scale;
    // What lies wholly in a margin stays as it is.
    if (right <= screen.min.x || left >= screen.max.x) return rect;
    if (left <= screen.min.x + Rounding) rect.min.x -= std::max(left - window.min.x, 0.0f) / scale;
    if (right >= screen.max.x - Rounding) rect.max.x += std::max(window.max.x - right, 0.0f) / scale;
    return rect;
}

void Graphic::PreferredSizeChanged() {
    MarkLayoutStale(node);
}

}  // namespace engine::ui
