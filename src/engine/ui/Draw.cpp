/*
 * Paints one pass's canvases from back to front, walking each tree depth first. Draw picks the
 * canvases, and PaintBelow sets up alpha, grey, transform and effects for a node, paints its
 * graphics and then goes down to its children. Painter scopes keep what a node sets to that node
 * and its subtree.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Screen.h"
#include "engine/render/paint/Painter.h"
#include "engine/ui/Control.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/NodeParts.h"

namespace engine::ui {
namespace {

/// Scales the world about the middle of a control that is being pressed.
Mat4 Squeeze(const Control& control) {
    const Vec3 middle = RectOf(control).WorldCenter();
    // Read from the right: the middle goes to the origin, is scaled there and goes back. At 0.93 a
    // point 100 units from the middle lands 93 from it.
    return glm::translate(glm::scale(glm::translate(Mat4(1), middle), Vec3(control.DrawnScale())), -middle);
}

void PaintGraphics(Painter& painter, Node& node, const HoleMask* cut) {
    const Painter::Scope scope(painter);
    // The hole is set in this function's scope, so it cuts the node's own graphics and not its
    // children.
    if (cut && cut->HasHole()) painter.Hole(cut->hole->BoundsIn(node), cut->radius, cut->softness);
    ForEachEnabled<Graphic>(node, [&](Graphic& graphic) {
        if (graphic.color.a <= 0) return;
        const Painter::Scope own(painter);
        if (graphic.reachesMargins || graphic.fillsMargins) painter.ReachMargins();
        graphic.Paint(painter);
    });
}

void PaintBelow(Painter& painter, Node& node, const Canvas& canvas, Mat4 squeeze) {
    if (!node.IsActive()) return;
    const NodeParts parts(node);
    // A canvas that sorts apart gets its own turn in Draw; going into it here would paint it
    // twice.
    if (parts.SortsApartFrom(canvas) || parts.IsTurnedAway() || (parts.group && parts.group->alpha <= 0)) return;

    const Painter::Scope scope(painter);
    if (parts.group) painter.MultiplyAlpha(std::min(parts.group->alpha, 1.0f));
    ForEachEnabled<Control>(node, [&](const Control& control) {
        if (control.greyWhenLocked && !control.interactable) painter.Grey();
        // The squeeze is passed by value, so it builds up down the tree without reaching siblings.
        // It works in world space and so stands left of the world matrix.
        if (control.DrawnScale() != 1) squeeze *= Squeeze(control);
    });
    painter.SetTransform(squeeze * node.WorldMatrix());
    ForEachEnabled<Effect>(node, [&](const Effect& effect) { effect.Apply(painter); });
    PaintGraphics(painter, node, parts.holeMask);

    if (const Mask* mask = parts.mask) {
        const Rect clip = RectOf(node).LocalRect();
        // Clipping starts after the node's own graphics, so the mask bounds only the children.
        painter.Clip(mask->fillsMargins ? RunOnIntoMargins(node, clip, mask->fillsFrom) : clip, mask->radius);
    }
    for (Node* child : node.Children()) PaintBelow(painter, *child, canvas, squeeze);
}

}  // namespace

void Draw(Painter& painter, Pass pass) {
    // A wide window's margins show backgrounds alone: what was moved off the screen stays out of sight.
    const bool hasMargins = Screen::WindowSize() != Screen::Size();
    const Vec2 origin(Screen::Origin());
    for (const Canvas* canvas : Canvas::InDrawingOrder()) {
        if ((canvas->sortingOrder < 0) != (pass == Pass::BehindWorld)) continue;
        const Painter::Scope scope(painter);
        if (hasMargins) painter.KeepWithin({origin, origin + Vec2(Screen::Size())});
        // The walk starts at the canvas's node, so the alpha of groups above a nested canvas has
        // to be brought in here.
        if (const Node* parent = canvas->node.Parent()) painter.MultiplyAlpha(GroupAlpha(*parent));
        PaintBelow(painter, canvas->node, *canvas, Mat4(1));
    }
}

}  // namespace engine::ui
