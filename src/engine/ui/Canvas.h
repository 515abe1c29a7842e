#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {
class Painter;
}

namespace engine::ui {

inline constexpr float CanvasHeight = 2532;

/// The top of a tree of UI nodes. It covers the screen, with its middle at the world's origin and one unit to a world
/// unit, so a UI node's world position is its place on every canvas. Inside another canvas it keeps its own
/// rectangle and lifts its subtree to its own sorting order.
class Canvas final : public Component {
public:
    static constexpr bool Copyable = true;

    /// A top canvas of another `height` is scaled to cover the screen.
    explicit Canvas(int sortingOrder = 0, float height = CanvasHeight);

    /// Higher is drawn later and hit first; equals go in hierarchy order. Below zero is behind the 3D world.
    int sortingOrder;
    /// When false, a nested canvas is drawn in its place like any other node.
    bool overrideSorting = true;

    bool IsTop() const;
    /// It is drawn apart from the tree above it.
    bool SortsAlone() const { return IsEnabled() && (overrideSorting || IsTop()); }

    /// The running canvases that sort alone, from the back to the front.
    static std::vector<Canvas*> InDrawingOrder();
    /// For the host: follows a change of the screen's shape.
    static void FitAllToScreen();

private:
    void FitToScreen();
    void OnEnable() override;
    void OnDisable() override;

    float _height;
};

/// The node is drawn after the other one.
bool IsInFront(const Node& node, const Node& other);

/// The screen, in canvas units.
Vec2 CanvasSize();
Rect CanvasRect();
/// The whole window in canvas units: CanvasRect, with the margins round it when the window has any.
Rect WindowRect();

Vec3 ScreenToCanvas(Vec2 pixel);
Vec2 CanvasToScreen(Vec2 canvasPoint);
/// Where the main camera shows a point of the 3D world.
Vec3 WorldToCanvas(Vec3 worldPoint);
/// The point of the 3D world that the main camera shows there, `depth` in front of it.
Vec3 CanvasToWorld(Vec2 canvasPoint, float depth);

enum class Pass { BehindWorld, OverWorld };

/// For the renderer: paints the canvases of one pass. The painter's space is CanvasRect.
void Draw(Painter& painter, Pass pass);

}  // namespace engine::ui
