#include "app/setup/GameScene.h"

#include "game/ads/InstallAds.h"
#include "game/board/Install.h"
#include "game/boosters/InstallBoosters.h"
#include "game/collection/InstallCollection.h"
#include "game/economy/InstallEconomy.h"
#include "game/foundation/config/InstallConfiguration.h"
#include "game/foundation/rendering/InstallRendering.h"
#include "game/foundation/sound/InstallSound.h"
#include "game/foundation/startup/InstallStartup.h"
#include "game/levels/Install.h"
#include "game/menus/InstallMenus.h"
#include "game/menus/effects/InstallEffects.h"
#include "game/popups/InstallPopups.h"

namespace vintral {

void BuildGameScene(engine::Node& root) {
    InstallConfiguration(root);
    InstallSound(root);
    InstallPopups(root);
    InstallEffects(root);
    InstallEconomy(root);
    InstallStartup(root);
    InstallBoard(root);
    InstallRendering(root);
    InstallLevels(root);
    InstallCollection(root);
    InstallMenus(root);
    InstallBoosters(root);
    InstallAds(root);
}

}  // namespace vintral
