#include "game/boosters/InstallBoosters.h"

#include "game/boosters/BoosterManager.h"
#include "game/boosters/BoosterObjectsManager.h"
#include "game/kit/Layers.h"

namespace vintral {

void InstallBoosters(Node& root) {
    BoosterObjectsManager::Build(root);
    BoosterManager::Build(kit::LayerRoot(kit::Layer::Hud));
}

}  // namespace vintral
