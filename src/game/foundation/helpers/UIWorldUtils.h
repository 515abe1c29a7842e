#pragma once

#include "game/Game.h"

namespace vintral::UIWorldUtils {

/// Moves a node of the 3D world to where a UI element is, `offsetDown` further along z. It keeps its height.
/// Every canvas covers the screen in the same way, so this serves overlay and camera canvases alike.
void AlignWorldObjectUnderScreenSpaceUI(NodeArg uiElement, NodeArg worldObject, float distanceFromCamera,
                                        float offsetDown);

}  // namespace vintral::UIWorldUtils
