/*
 * Turns layers into canvas sorting orders and back. LayerRoot and LiftTo give canvases their
 * order, LayerOf reads the layer from it, and IsCovered uses that to tell whether something in
 * front of a layer takes the taps.
 */
#include "game/kit/Layers.h"

#include "engine/core/EnumNames.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"

namespace vintral::kit {
namespace {

/// Leaves room between layers for what is lifted onto them.
constexpr int OrdersPerLayer = 10;

// Hud is 0, Backdrop -10 and Menu 20.
int SortingOrder(Layer layer) {
    return (static_cast<int>(layer) - static_cast<int>(Layer::Hud)) * OrdersPerLayer;
}

bool StandsInFor(Layer layer) {
    switch (layer) {
        case Layer::TabBar:
        case Layer::Blocker:
        case Layer::Tutorials:
        case Layer::FlyIns:
        case Layer::Toasts: return false;
        default: return true;
    }
}

/// A screen that covers another covers the middle of the screen, or one of these points about it; a bubble or a coin
/// bar over it does not.
constexpr Vec2 CoverPoints[] = {{0, 0}, {-0.25f, -0.25f}, {0.25f, -0.25f}, {-0.25f, 0.25f}, {0.25f, 0.25f}};

}  // namespace

Layer LayerOf(const ui::Canvas& canvas) {
    // Rounds down, not towards zero: a node lifted to Backdrop has order -9, which must give -1
    // and not 0, the Hud's step.
    const int steps = static_cast<int>(std::floor(static_cast<float>(canvas.sortingOrder) / OrdersPerLayer));
    const int index = steps + static_cast<int>(Layer::Hud);
    return static_cast<Layer>(std::clamp(index, static_cast<int>(Layer::Backdrop), static_cast<int>(Layer::Console)));
}

bool IsCovered(Layer layer, const std::function<bool(const Node&)>& isAside) {
    const auto counts = [&](const Node& node) {
        const Ref<ui::Canvas> canvas = node.Get<ui::Canvas>();
        if (canvas && canvas->SortsAlone()) {
            // A canvas with its own sorting is judged by its layer first; one on the same layer or
            // behind covers nothing.
            const Layer own = LayerOf(*canvas);
            if (own <= layer || !StandsInFor(own)) return false;
        }
        return !isAside || !isAside(node);
    };
    const Vec2 size = ui::CanvasSize();
    return std::ranges::any_of(CoverPoints, [&](Vec2 place) { return bool(ui::GraphicAt(place * size, counts)); });
}

Node& LayerRoot(Layer layer) {
    const std::string name = fmt::format("{}Layer", EnumName(layer));
    // Found by name, so a second call in the same scene returns the same root.
    if (const Ref<Node> present = Scenes::Root().Find(name)) return *present;
    return Node::Create(name).Add<ui::Canvas>(SortingOrder(layer)).node;
}

Node& LiftTo(Layer layer, NodeArg target) {
    ui::Canvas& canvas = target.node.GetOrAdd<ui::Canvas>();
    // One above the layer's root, yet still below the next layer: 91 for Popups, whose root has
    // 90, so LayerOf still answers Popups.
    canvas.sortingOrder = SortingOrder(layer) + 1;
    canvas.overrideSorting = true;
    return target.node;
}

void Lower(NodeArg target) {
    // The canvas stays on the node with its order, ready for the next LiftTo; a node without one
    // is left alone.
    if (const Ref<ui::Canvas> canvas = target.node.Get<ui::Canvas>()) canvas->overrideSorting = false;
}

}  // namespace vintral::kit
