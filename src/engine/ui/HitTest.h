#pragma once

#include <functional>

#include "engine/ui/Graphic.h"

namespace engine::ui {

/// The frontmost graphic that takes input there.
Ref<Graphic> GraphicAt(Vec2 canvasPoint);
/// The same as though the nodes that do not `count`, with what is below them, were not there. A canvas that sorts apart
/// is asked about at its own node.
Ref<Graphic> GraphicAt(Vec2 canvasPoint, const std::function<bool(const Node&)>& counts);

/// The alphas of the canvas groups at and above the node, multiplied.
float GroupAlpha(const Node& node);

/// The part of the node's bounds that the screen and the masks above it leave. It has no area when the node is
/// inactive, turned away or on no canvas.
Rect VisibleBounds(const Node& node);

}  // namespace engine::ui
