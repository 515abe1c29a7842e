#pragma once

#include "engine/scene/Node.h"

namespace vintral {

/// The scene of the main menu and the board. It is built anew for every level.
void BuildGameScene(engine::Node& root);

}  // namespace vintral
