#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

Graphic::Graphic() : _transform(RectOf(node)) {}

Rect Graphic::DrawnRect() const {
    return fillsMargins ? RunOnIntoMargins(node, LocalRect(), fillsFrom) : LocalRect();
}

Rect RunOnIntoMargins(const Node& node, Rect rect, float fillsFrom) {
    constexpr float Rounding = 1;
    const Rect screen = CanvasRect(), window = WindowRect();
    if (window == screen) return rect;
    // Canvas units are world units. Only an upright rectangle that runs left to right and bottom to top reaches out.
    const Mat4& world = node.WorldMatrix();
    const Vec2 scale{world[0].x, world[1].y};
    if (scale.x <= 0 || scale.y <= 0 || world[0].y != 0 || world[1].x != 0) return rect;
    const Vec2 low = Vec2(world[3]) + rect.min * scale, high = Vec2(world[3]) + rect.max * scale;
    // What lies wholly in a margin stays as it is. A wide window has margins at the sides, a tall one above and below.
    if (high.x <= screen.min.x || low.x >= screen.max.x || high.y <= screen.min.y || low.y >= screen.max.y) return rect;
    for (int axis = 0; axis < 2; ++axis) {
        const float reach = Rounding + fillsFrom * scale[axis];
        if (low[axis] <= screen.min[axis] + reach)
            rect.min[axis] -= std::max(low[axis] - window.min[axis], 0.0f) / scale[axis];
        if (high[axis] >= screen.max[axis] - reach)
            rect.max[axis] += std::max(window.max[axis] - high[axis], 0.0f) / scale[axis];
    }
    return rect;
}

void Graphic::PreferredSizeChanged() {
    MarkLayoutStale(node);
}

}  // namespace engine::ui
