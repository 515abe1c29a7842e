#include "game/kit/Layers.h"

#include "engine/core/EnumNames.h"
#include "engine/ui/Canvas.h"

namespace vintral::kit {
namespace {

/// Leaves room between layers for what is lifted onto them.
int SortingOrder(Layer layer) {
    return (static_cast<int>(layer) - static_cast<int>(Layer::Hud)) * 10;
}

}  // namespace

Node& LayerRoot(Layer layer) {
    const std::string name = fmt::format("{}Layer", EnumName(layer));
    if (const Ref<Node> present = Scenes::Root().Find(name)) return *present;
    return Node::Create(name).Add<ui::Canvas>(SortingOrder(layer)).node;
}

Node& LiftTo(Layer layer, NodeArg target) {
    ui::Canvas& canvas = target.node.GetOrAdd<ui::Canvas>();
    canvas.sortingOrder = SortingOrder(layer) + 1;
    canvas.overrideSorting = true;
    return target.node;
}

void Lower(NodeArg target) {
    if (const Ref<ui::Canvas> canvas = target.node.Get<ui::Canvas>()) canvas->overrideSorting = false;
}

}  // namespace vintral::kit
