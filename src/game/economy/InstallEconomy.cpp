/*
 * Builds the reward screens, the purchase notices and the shop selector for a scene, each under
 * its own kit layer, and registers that step under the name "Economy" during static
 * initialisation.
 */
#include "game/economy/InstallEconomy.h"

#include "game/economy/purchasing/PurchaseStatePanel.h"
#include "game/economy/purchasing/PurchasingManager.h"
#include "game/economy/purchasing/WaitingCircle.h"
#include "game/economy/rewards/GridRewardUI.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/economy/rewards/SingleFlyInRewardUI.h"
#include "game/economy/shop/ShopPrefabSelector.h"
#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/kit/Layers.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {

void InstallEconomy(Node& root) {
    root.AddChild("RewardUIManager").Add<RewardUIManager>();
    GridRewardUI::Build(kit::LayerRoot(kit::Layer::Rewards));
    SingleFlyInRewardUI::Build(kit::LayerRoot(kit::Layer::Rewards));

    PurchasingManager::Instance();
    // The pop-up manager must exist by now, as its instance is used without a null test. It is
    // handed both purchase panels here and reaches them through these fields.
    PopUpManager::Instance()->waitingCircle = WaitingCircle::Build(kit::LayerRoot(kit::Layer::Notices));
    PopUpManager::Instance()->purchaseStatePanel = PurchaseStatePanel::Build(kit::LayerRoot(kit::Layer::Notices));

    root.AddChild("ShopPrefabSelector").Add<ShopPrefabSelector>(kit::LayerRoot(kit::Layer::Pages));
}

[[maybe_unused]] const bool installed = GameSceneInstallers().Add("Economy", InstallEconomy);

}  // namespace vintral
