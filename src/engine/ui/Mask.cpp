/*
 * Moves a hole over a target rectangle and tells whether a node's front is showing.
 */
#include "engine/ui/Mask.h"

namespace engine::ui {

void HoleMask::FitTo(NodeArg target) {
    if (!hole) return;
    const Rect bounds = RectOf(target).BoundsIn(*hole->node.Parent());
    const Vec2 size = bounds.Size() + 2 * margin;
    hole->SetSize(size);
    hole->node.SetLocalPosition({bounds.min - margin + size * hole->Pivot(), 0});
}

void HoleMask::OnLateUpdate() {
    if (follow) FitTo(follow);
}

bool OneSided::FacesPlayer() const {
    const Mat4& world = node.WorldMatrix();
    // A half turn about y negates the x axis, so 1 becomes -1; edge on gives 0, which counts as
    // turned away.
    return world[0].x * world[1].y - world[0].y * world[1].x > 0;
}

}  // namespace engine::ui
