#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace engine::ui {

/// Places in a rectangle, for anchors and pivots.
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};

/// Distances inwards from the edges of a rectangle.
struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }

    float left, top, right, bottom;
};

/// The rectangle of a UI node. The node's local position is its pivot; the anchored position is the same point
/// measured from the anchors, and is what stays when the parent's rectangle changes.
class RectTransform final : public Component {
public:
    static constexpr bool Copyable = true;

    /// 100 by 100, anchored to the middle of the parent, where the node is.
    RectTransform();

    Event<> onSizeChanged;

    /// The node's rectangle, or null. RectOf adds a missing one.
    static RectTransform* On(const Node& node);

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    /// These keep the anchored position and the size delta, so the rectangle may move.
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetAnchor(Vec2 anchor) { return SetAnchors(anchor, anchor); }
    RectTransform& SetPivot(Vec2 pivot);
    /// Covers the parent, less the insets, from now on.
    RectTransform& Stretch(Insets insets = {});

    Vec2 Anchored() const { return Vec2(node.LocalPosition()) - _anchorPoint; }
    RectTransform& SetAnchored(Vec2 position);
    RectTransform& SetAnchoredX(float x) { return SetAnchored({x, Anchored().y}); }
    RectTransform& SetAnchoredY(float y) { return SetAnchored({Anchored().x, y}); }

    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    RectTransform& SetSize(Vec2 size) { return SetSizeDelta(size - _anchorSpan); }
    RectTransform& SetWidth(float width) { return SetSize({width, _size.y}); }
    RectTransform& SetHeight(float height) { return SetSize({_size.x, height}); }
    /// The size beyond the space between the anchors: the size itself when they are one point.
    Vec2 SizeDelta() const { return _sizeDelta; }
    RectTransform& SetSizeDelta(Vec2 delta);

    /// In the node's own space, where the pivot is the origin.
    Rect LocalRect() const { return {-_pivot * _size, (Vec2(1) - _pivot) * _size}; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    Vec3 WorldCenter() const { return node.TransformPoint({LocalRect().Center(), 0}); }
    /// The box around the corners, on the canvas and in another node's space.
    Rect WorldBounds() const;
    Rect BoundsIn(NodeArg space) const;
    bool Contains(Vec2 canvasPoint) const;

private:
    void OnParentChanged(bool keptWorldPose) override;
    void MeasureAnchors();
    void Resolve(Vec2 anchored);
    void MoveChildren();

    Vec2 _anchorMin = Center;
    Vec2 _anchorMax = Center;
    Vec2 _pivot = Center;
    Vec2 _sizeDelta{100};
    Vec2 _size{100};
    /// In the parent's space: where an anchored position of zero lies, and the space between the anchors.
    Vec2 _anchorPoint;
    Vec2 _anchorSpan;
};

/// The node's rectangle, added if it has none.
RectTransform& RectOf(NodeArg target);

}  // namespace engine::ui
