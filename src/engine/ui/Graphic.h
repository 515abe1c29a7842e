#pragma once

#include "engine/core/Color.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Painter;
}

namespace engine::ui {

/// Something drawn in a node's rectangle. A node's graphics are drawn in the order they were added, before its
/// children; a disabled one is neither drawn nor hit. A plain Graphic draws nothing, which suits a tap area.
class Graphic : public Component {
public:
    static constexpr bool Copyable = true;

    /// Adds a RectTransform to a node that has none.
    Graphic();

    /// Multiplies everything that it draws.
    Color color;
    /// Stops the pointer, even at alpha 0. The press goes to the nearest handler at or above its node.
    bool takesInput = false;
    /// It is drawn in the margins of a window wider or taller than the game's shapes too, where all else is cut off,
    /// as scenery is. Taps there reach nothing.
    bool reachesMargins = false;
    /// For backgrounds: it reaches the margins, and a side of its rectangle on the screen's edge or beyond runs on to
    /// the window's edge.
    bool fillsMargins = false;
    /// A side that stops this far short of the screen's edge, in its own units, still runs on from there.
    float fillsFrom = 0;

    void SetAlpha(float alpha) { color.a = alpha; }
    RectTransform& Transform() const { return *_transform; }
    Rect LocalRect() const { return _transform->LocalRect(); }
    /// LocalRect, run on through the margins when it fills them.
    Rect DrawnRect() const;

    /// Draws in the node's own space. The painter already has the transform, the groups' alpha and the masks.
    virtual void Paint(Painter& /*painter*/) {}
    /// The size it would like in a layout; negative on an axis where it has no wish. The height is for the width
    /// that the rectangle has now.
    virtual Vec2 PreferredSize() const { return {-1, -1}; }

protected:
    /// Call when PreferredSize may give another answer.
    void PreferredSizeChanged();

private:
    Ref<RectTransform> _transform;
};

/// The node's rectangle, with each side that lies on the screen's edge, or within fillsFrom of it in the node's own
/// units, run on to the window's edge.
Rect RunOnIntoMargins(const Node& node, Rect rect, float fillsFrom);

}  // namespace engine::ui
