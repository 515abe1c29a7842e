#include "game/pass/InstallPass.h"

#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/kit/Layers.h"
#include "game/pass/BattlePassManager.h"
#include "game/pass/InstallPassScreens.h"
#include "game/pass/config/BattlePassRemoteConfigLoader.h"
#include "game/pass/rewards/BattlePassExpiryNotifier.h"

namespace vintral {

void InstallPass(Node& root) {
    // The manager and its loader outlive the scenes: the passes are chosen once a run.
    if (BattlePassManager::IsInstanceNull()) {
        Node& manager = root.AddChild("BattlePassManager");
        manager.Add<BattlePassManager>();
        manager.Add<BattlePassRemoteConfigLoader>();
    }
    root.AddChild("BattlePassExpiryNotifier").Add<BattlePassExpiryNotifier>().popupParent =
        kit::LayerRoot(kit::Layer::Popups);
    InstallPassScreens(root);
}

[[maybe_unused]] const bool installed = GameSceneInstallers().Add("Pass", InstallPass);

}  // namespace vintral
