#include "game/boosters/InstallBoosters.h"

#include "game/boosters/BoosterManager.h"
#include "game/boosters/BoosterObjectsManager.h"
#include "game/boosters/needle/MagicNeedleHandler.h"
#include "game/boosters/rainbow/RainbowYarnManager.h"
#include "game/kit/Layers.h"

namespace vintral {

void InstallBoosters(Node& root) {
    using RainbowYarnSystem::RainbowYarnManager;
    if (RainbowYarnManager::IsInstanceNull()) {
        Assemble<RainbowYarnManager>(root, "RainbowYarnManager",
                                     [](auto& self, Node&) { self.DontDestroyLoad = true; });
    }
    // The last level may have been left while its needles flew.
    MagicNeedleHandler::ResetMagicNeedle();
    BoosterObjectsManager::Build(root);
    BoosterManager::Build(kit::LayerRoot(kit::Layer::Hud));
}

}  // namespace vintral
