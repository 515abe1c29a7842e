#include "game/boosters/InstallBoosters.h"

#include "game/boosters/BoosterManager.h"
#include "game/boosters/BoosterObjectsManager.h"
#include "game/kit/Layers.h"
#include "game/popups/boosters/BoosterUnlockPopUp.h"
#include "game/popups/boosters/BuyBoosterPopUp.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {

void InstallBoosters(Node& root) {
    BoosterObjectsManager::Build(root);
    BoosterManager::Build(kit::LayerRoot(kit::Layer::Hud));
}

void InstallBoosterPopUps() {
    Node& layer = kit::LayerRoot(kit::Layer::Popups);
    PopUpManager::Instance()->buyBoosterPopUp = BuyBoosterPopUp::Build(layer);
    PopUpManager::Instance()->boosterUnlockPopUp = BoosterUnlockPopUp::Build(layer);
}

}  // namespace vintral
