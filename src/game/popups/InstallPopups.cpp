#include "game/popups/InstallPopups.h"

#include "game/kit/Layers.h"
#include "game/popups/boosters/BoosterUnlockPopUp.h"
#include "game/popups/boosters/BuyBoosterPopUp.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {

void InstallPopups(Node& root) {
    PopUpManager& hub = *PopUpManager::Build(root);
    Node& layer = kit::LayerRoot(kit::Layer::Popups);
    hub.buyBoosterPopUp = BuyBoosterPopUp::Build(layer);
    hub.boosterUnlockPopUp = BoosterUnlockPopUp::Build(layer);
}

}  // namespace vintral
