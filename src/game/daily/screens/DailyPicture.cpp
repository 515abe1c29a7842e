/*
 * Stores the stitches and draws each as a rounded square, scaled by one factor so that the picture
 * stays in proportion and centred.
 */
#include "game/daily/screens/DailyPicture.h"

#include "engine/render/paint/Painter.h"

namespace vintral {

void DailyPicture::Show(std::vector<Stitch> stitches, float spacing) {
    _stitches = std::move(stitches);
    // A spacing of zero or less becomes 1, which keeps the divisors in Paint above zero even for a
    // single stitch.
    _spacing = spacing > 0 ? spacing : 1;
}

void DailyPicture::Paint(Painter& painter) {
    if (_stitches.empty()) return;
    Rect extent{_stitches.front().place, _stitches.front().place};
    for (const Stitch& stitch : _stitches) {
        extent.min = glm::min(extent.min, stitch.place);
        extent.max = glm::max(extent.max, stitch.place);
    }
    // Each knot covers a square of the spacing, so the picture is a spacing wider and taller than its knots' places.
    const Vec2 size = extent.Size() + Vec2(_spacing);
    const Rect room = LocalRect();
    // Places from (0, 0) to (3, 1) with a spacing of 1 measure 4 by 2, so a room of 400 by 400
    // gives a scale of 100 and cells 92 wide.
    const float scale = std::min(room.Width() / size.x, room.Height() / size.y);
    const Vec2 origin = room.Center() - (extent.Center() - extent.min) * scale;
    const float side = _spacing * scale;
    const float gap = side * 0.04f;
    for (const Stitch& stitch : _stitches) {
        const Vec2 middle = origin + (stitch.place - extent.min) * scale;
        const Rect cell{middle - Vec2(side / 2 - gap), middle + Vec2(side / 2 - gap)};
        painter.DrawShape(
            cell, {.fill = stitch.color * color, .top = stitch.color.Lighter(0.2f) * color, .radius = side * 0.3f});
    }
}

}  // namespace vintral
