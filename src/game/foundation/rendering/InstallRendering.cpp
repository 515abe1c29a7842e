/*
 * Registers a scene installer during static initialisation; when run, it builds the lag manager
 * and the post-processing node under the scene's root, and the environment under the root of the
 * Hud layer.
 */
#include "game/foundation/rendering/InstallRendering.h"

#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/foundation/rendering/EnvironmentManager.h"
#include "game/foundation/rendering/LagManager.h"
#include "game/foundation/rendering/PostProcessingManager.h"
#include "game/kit/Layers.h"

namespace vintral {

void InstallRendering(Node& root) {
    LagManager::Build(root);
    root.AddChild("PostProcessingManager").Add<PostProcessingManager>();
    EnvironmentManager::Build(kit::LayerRoot(kit::Layer::Hud));
}

[[maybe_unused]] const bool installed = GameSceneInstallers().Add("Rendering", InstallRendering);

}  // namespace vintral
