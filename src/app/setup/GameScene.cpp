/*
 * Builds the scene by running every registered installer on the same root.
 */
#include "app/setup/GameScene.h"

#include "game/foundation/registry/GameSceneInstallers.h"

namespace vintral {

void BuildGameScene(engine::Node& root) {
    for (const auto& [name, install] : GameSceneInstallers().Entries()) install(root);
}

}  // namespace vintral
