/*
 * Keeps a list of the enabled canvases, fits the top ones to the screen and converts between
 * pixels and canvas units. Enabling a canvas adds it to the list and fits it, and FitAllToScreen
 * refits the list after a change of the screen's size. InDrawingOrder and IsInFront both go by
 * sorting order first and place in the tree second, so they agree.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Lists.h"
#include "engine/core/Screen.h"
#include "engine/core/Static.h"

namespace engine::ui {
namespace {

Static<std::vector<Ref<Canvas>>> runningCanvases;
Static<Vec2i> fittedScreen;

/// Compares in hierarchy order.
std::vector<int> PlaceInTree(const Node& node) {
    // Sibling indices from the root down, where the root itself adds none. A parent at {0, 2}
    // sorts before its child {0, 2, 1}, and that before {0, 3}.
    std::vector<int> place;
    for (const Node* step = &node; step->Parent(); step = step->Parent()) place.push_back(step->SiblingIndex());
    std::reverse(place.begin(), place.end());
    return place;
}

/// Where the node is drawn: its canvas's sorting order, that canvas's place in the tree, then its own.
std::tuple<int, std::vector<int>, std::vector<int>> DrawingPlace(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        const Ref<Canvas> canvas = above->Get<Canvas>();
        if (canvas && canvas->SortsAlone()) return {canvas->sortingOrder, PlaceInTree(*above), PlaceInTree(node)};
    }
    return {};
}

}  // namespace

Canvas::Canvas(int sortingOrder, float height) : sortingOrder(sortingOrder), _height(height) {
    // Called for its effect: a nested canvas needs a RectTransform too, and FitToScreen returns
    // early for it.
    RectOf(node);
    FitToScreen();
}

bool Canvas::IsTop() const {
    return !node.Parent() || !node.Parent()->GetInParents<Canvas>(Inactive::Include);
}

void Canvas::FitToScreen() {
    if (!IsTop()) return;
    // A height of 1266 gives a scale of 2, so the rectangle still covers 2532 world units.
    node.SetLocalScale(CanvasHeight / _height);
    RectOf(node).SetSize({_height * Screen::Aspect(), _height});
}

void Canvas::OnEnable() {
    runningCanvases->push_back(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    // Entries whose canvas is gone are dropped on the way.
    std::erase_if(*runningCanvases, [this](const Ref<Canvas>& canvas) { return !canvas || canvas.Get() == this; });
}

void Canvas::FitAllToScreen() {
    if (std::exchange(*fittedScreen, Screen::Size()) == Screen::Size()) return;
    for (const Ref<Canvas>& canvas : Snapshot(*runningCanvases)) {
        if (canvas) canvas->FitToScreen();
    }
}

std::vector<Canvas*> Canvas::InDrawingOrder() {
    std::vector<Canvas*> canvases;
    for (const Ref<Canvas>& canvas : *runningCanvases) {
        if (canvas && canvas->SortsAlone()) canvases.push_back(canvas.Get());
    }
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return PlaceInTree(a->node) < PlaceInTree(b->node);
    });
    return canvases;
}

bool IsInFront(const Node& node, const Node& other) {
    return DrawingPlace(other) < DrawingPlace(node);
}

Vec2 CanvasSize() {
    return {CanvasHeight * Screen::Aspect(), CanvasHeight};
}

Rect CanvasRect() {
    return {CanvasSize() * -0.5f, CanvasSize() * 0.5f};
}

Rect WindowRect() {
    const Rect canvas = CanvasRect();
    // On a screen 1266 pixels high a pixel is 2 units, so a margin of 100 pixels below puts min.y
    // 200 units under the canvas's.
    const Vec2 unitsPerPixel = CanvasSize() / Vec2(Screen::Size());
    const Vec2 before = Vec2(Screen::Origin()), after = Vec2(Screen::WindowSize() - Screen::Origin() - Screen::Size());
    return {canvas.min - before * unitsPerPixel, canvas.max + after * unitsPerPixel};
}

Vec3 ScreenToCanvas(Vec2 pixel) {
    // The screen's middle becomes zero: a quarter of the way up gives (0.25 - 0.5) * 2532 = -633.
    return {(pixel / Vec2(Screen::Size()) - 0.5f) * CanvasSize(), 0};
}

Vec2 CanvasToScreen(Vec2 canvasPoint) {
    return (canvasPoint / CanvasSize() + 0.5f) * Vec2(Screen::Size());
}

}  // namespace engine::ui
