#pragma once

#include "engine/scene/Node.h"

namespace vintral {

/// The whole of the loading scene.
void BuildLoadingScene(engine::Node& root);

/// Adds GameManager to the game scene.
void InstallStartup(engine::Node& root);

}  // namespace vintral
