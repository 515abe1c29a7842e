/*
 * Finds what lies under a point by trying canvases from the last drawn to the first, and in each
 * tree the children before their parent, so that the first hit is the frontmost. The other queries
 * climb from a node through its parents, multiplying alphas or cutting bounds down. Nothing is
 * stored between calls.
 */
#include "engine/ui/HitTest.h"

#include "engine/ui/NodeParts.h"

namespace engine::ui {
namespace {

bool LetsPointerPass(const NodeParts& parts) {
    return (parts.group && !parts.group->blocksInput) || parts.IsTurnedAway();
}

// HitBelow starts at the canvas's own node and would miss a group above it that lets the pointer
// through.
bool LetsPointerPassAbove(const Node& node) {
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (LetsPointerPass(NodeParts(*above))) return true;
    }
    return false;
}

Graphic* HitBelow(const Node& node, const Canvas& canvas, Vec2 point, const std::function<bool(const Node&)>& counts) {
    if (!node.IsActive() || !counts(node)) return nullptr;
    const NodeParts parts(node);
    // A subtree that sorts apart gets its own turn in GraphicAt; entering it here would rank it by
    // tree order.
    if (parts.SortsApartFrom(canvas) || LetsPointerPass(parts)) return nullptr;

    if (!parts.mask || RectTransform::On(node)->Contains(point)) {
        for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child) {
            if (Graphic* hit = HitBelow(**child, canvas, point, counts)) return hit;
        }
    }

    const RectTransform* rect = RectTransform::On(node);
    if (!rect || !rect->Contains(point)) return nullptr;
    const HoleMask* cut = parts.holeMask;
    // The hole opens only this node's own graphics, since its children have been tried by now.
    if (cut && cut->tapThrough && cut->HasHole() && cut->hole->Contains(point)) return nullptr;

    Graphic* hit = nullptr;
    ForEachEnabled<Graphic>(node, [&](Graphic& graphic) {
        if (graphic.takesInput) hit = &graphic;
    });
    return hit;
}

Rect Intersection(Rect a, Rect b) {
    const Vec2 min = glm::max(a.min, b.min);
    // Rectangles that do not meet give zero size, not a negative one: 0 to 10 with 20 to 30 ends
    // as 20 to 20.
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

}  // namespace

Ref<Graphic> GraphicAt(Vec2 canvasPoint) {
    return GraphicAt(canvasPoint, [](const Node&) { return true; });
}

Ref<Graphic> GraphicAt(Vec2 canvasPoint, const std::function<bool(const Node&)>& counts) {
    const std::vector<Canvas*> canvases = Canvas::InDrawingOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (LetsPointerPassAbove((*canvas)->node)) continue;
        if (Graphic* hit = HitBelow((*canvas)->node, **canvas, canvasPoint, counts)) return hit;
    }
    return nullptr;
}

float GroupAlpha(const Node& node) {
    float alpha = 1;
    for (const Node* above = &node; above; above = above->Parent()) {
        if (const CanvasGroup* group = NodeParts(*above).group) alpha *= group->alpha;
    }
    return alpha;
}

Rect VisibleBounds(const Node& node) {
    const RectTransform* rect = RectTransform::On(node);
    if (!rect || !node.IsActive()) return {};

    Rect bounds = Intersection(rect->WorldBounds(), CanvasRect());
    for (const Node* above = &node; above; above = above->Parent()) {
        const NodeParts parts(*above);
        if (parts.IsTurnedAway()) return {};
        if (parts.mask) bounds = Intersection(bounds, RectTransform::On(*above)->WorldBounds());
        // Masks above a canvas that sorts alone do not cut the bounds. Running out of parents
        // means that no such canvas was found.
        if (parts.canvas && parts.canvas->SortsAlone()) return bounds;
    }
    return {};
}

}  // namespace engine::ui
