#include "engine/ui/Shape.h"

#include "engine/render/paint/Painter.h"

namespace engine::ui {

void Shape::Paint(Painter& painter) {
    if (fillAmount <= 0) return;
    const Rect whole = DrawnRect();
    Rect part = FilledPart(whole, fill, fillAmount);

    // A piece shorter than its two round ends also gets thinner, which keeps it inside the rounded track.
    const float ends = std::min({2 * style.radius, whole.Width(), whole.Height()});
    const Vec2 lacking = glm::max(ends - part.Size(), 0.0f);
    const Vec2 thinning = Vec2(lacking.y, lacking.x) / 2.0f;
    painter.DrawShape({part.min + thinning, part.max - thinning}, style, color);
}

}  // namespace engine::ui
