/*
 * Keeps a node's rectangle in step with its parent's. Changes to the anchors, pivot or size delta
 * go through Resolve, which measures the anchors again, moves the node so that the wanted anchored
 * position holds, and works out the size. A changed size moves the children, marks the layout
 * stale and raises onSizeChanged, in that order. Anchored() and SetSize rely on the cached anchor
 * point and span, so these have to be measured again when the parent's rectangle changes.
 */
#include "engine/ui/RectTransform.h"

#include <typeinfo>

#include "engine/ui/Layout.h"

namespace engine::ui {
namespace {

template <class Points>
Rect BoxAround(const Points& points) {
    // Starting from the first point keeps the origin out of the box; there must be at least one
    // point.
    Rect box{points.front(), points.front()};
    for (const Vec2 point : points) box = {glm::min(box.min, point), glm::max(box.max, point)};
    return box;
}

}  // namespace

RectTransform::RectTransform() {
    MeasureAnchors();
}

RectTransform* RectTransform::On(const Node& node) {
    // Layout asks this of every child; the class is final, so no dynamic_cast is needed.
    for (Component* component : node.Components()) {
        if (&typeid(*component) == &typeid(RectTransform)) return static_cast<RectTransform*>(component);
    }
    return nullptr;
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    // The argument is worked out before Resolve runs, so it is still measured from the old anchor
    // point.
    Resolve(Anchored());
    return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Resolve(Anchored());
    // A new pivot shifts LocalRect() even at an unchanged size, and Resolve moves the children
    // only when the size changes.
    MoveChildren();
    MarkLayoutStale(node);
    return *this;
}

RectTransform& RectTransform::Stretch(Insets insets) {
    _anchorMin = BottomLeft;
    _anchorMax = TopRight;
    _sizeDelta = -insets.Total();
    // Left 10, right 30 and a pivot of 0.5 give a size delta of -40 and an anchored x of 10 - 20 =
    // -10.
    Resolve(Vec2(insets.left, insets.bottom) + _sizeDelta * _pivot);
    return *this;
}

RectTransform& RectTransform::SetAnchored(Vec2 position) {
    node.SetLocalPosition({_anchorPoint + position, node.LocalPosition().z});
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 delta) {
    if (delta == _sizeDelta) return *this;
    _sizeDelta = delta;
    Resolve(Anchored());
    return *this;
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    return {node.TransformPoint({rect.min, 0}), node.TransformPoint({rect.min.x, rect.max.y, 0}),
            node.TransformPoint({rect.max, 0}), node.TransformPoint({rect.max.x, rect.min.y, 0})};
}

Rect RectTransform::WorldBounds() const {
    return BoxAround(WorldCorners());
}

Rect RectTransform::BoundsIn(NodeArg space) const {
    std::array<Vec3, 4> corners = WorldCorners();
    for (Vec3& corner : corners) corner = space.node.InverseTransformPoint(corner);
    return BoxAround(corners);
}

bool RectTransform::Contains(Vec2 canvasPoint) const {
    // Solved in the canvas's plane, so that a card turned in depth is hit where it is seen.
    const Mat4& world = node.WorldMatrix();
    const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
    // A rectangle seen edge-on or scaled to nothing has no inverse, so it is never hit.
    if (std::abs(glm::determinant(axes)) < 1e-8f) return false;
    return LocalRect().Contains(glm::inverse(axes) * (canvasPoint - Vec2(world[3])));
}

void RectTransform::OnParentChanged(bool keptWorldPose) {
    if (!keptWorldPose) return Resolve(Anchored());
    MeasureAnchors();
    // The size is kept and the delta takes up the difference: a width of 100 over a new span of
    // 300 gives -200.
    _sizeDelta = _size - _anchorSpan;
}

void RectTransform::MeasureAnchors() {
    const RectTransform* parent = node.Parent() ? On(*node.Parent()) : nullptr;
    const Rect space = parent ? parent->LocalRect() : Rect{};
    _anchorSpan = space.Size() * (_anchorMax - _anchorMin);
    _anchorPoint = space.min + space.Size() * _anchorMin + _anchorSpan * _pivot;
}

void RectTransform::Resolve(Vec2 anchored) {
    const Vec2 oldAnchorPoint = _anchorPoint;
    MeasureAnchors();
    if (_anchorPoint != oldAnchorPoint || anchored != Anchored()) SetAnchored(anchored);

    const Vec2 size = _anchorSpan + _sizeDelta;
    if (size == _size) return;
    // Stored before the children are moved, because they measure their anchors from this
    // rectangle.
    _size = size;
    MoveChildren();
    MarkLayoutStale(node);
    onSizeChanged.Raise();
}

void RectTransform::MoveChildren() {
    // A size-changed handler may add or remove children.
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (RectTransform* child = On(node.Child(i))) child->Resolve(child->Anchored());
    }
}

RectTransform& RectOf(NodeArg target) {
    if (RectTransform* present = RectTransform::On(target.node)) return *present;
    // Setting the pivot settles any children that were placed before there was a rectangle.
    return target.node.Add<RectTransform>().SetPivot(Center);
}

}  // namespace engine::ui
