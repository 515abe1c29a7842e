/*
 * Builds the popup hub and the general popups when the game scene is set up. The installer is
 * registered during static initialisation, and running it creates the hub, then builds the popups
 * on the shared popup layer and stores most of them in the hub's fields.
 */
#include "game/popups/InstallPopups.h"

#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/kit/Layers.h"
#include "game/menus/fail/AreYouSurePopUp.h"
#include "game/menus/fail/EventsInGameFailPopup.h"
#include "game/menus/fail/OutOfSpacePopUp.h"
#include "game/popups/boosters/BoosterUnlockPopUp.h"
#include "game/popups/boosters/BuyBoosterPopUp.h"
#include "game/popups/framework/PopUpManager.h"
#include "game/popups/general/NoAdsPopUp.h"
#include "game/popups/general/PausePopUp.h"
#include "game/popups/general/PreGamePopUp.h"
#include "game/popups/general/SettingsPopUp.h"
#include "game/popups/level/DifficultyLevelPopUp.h"
#include "game/popups/level/NewMechanicPopUp.h"
#include "game/popups/lives/OutOfLivesPopUp.h"
#include "game/popups/publisher/PublisherScreens.h"

namespace vintral {

void InstallPopups(Node& root) {
    // The hub has to exist first, because the popups below are assigned to its fields.
    PopUpManager& hub = *PopUpManager::Build(root);
    Node& layer = kit::LayerRoot(kit::Layer::Popups);
    hub.buyBoosterPopUp = BuyBoosterPopUp::Build(layer);
    hub.boosterUnlockPopUp = BoosterUnlockPopUp::Build(layer);
    hub.settingsPopUp = SettingsPopUp::Build(layer);
    hub.pausePopUp = PausePopUp::Build(layer);
    hub.preGamePopUp = PreGamePopUp::Build(layer);
    hub.difficultyLevelPopUp = DifficultyLevelPopUp::Build(layer);
    hub.noAdsPopUp = NoAdsPopUp::Build(layer);
    hub.newMechanicPopUp = NewMechanicPopUp::Build(layer);
    hub.outOfLivesPopUp = OutOfLivesPopUp::Build(layer);
    hub.outOfSpacePopUp = OutOfSpacePopUp::Build(layer);
    hub.areYouSurePopUp = AreYouSurePopUp::Build(layer);
    hub.evensInGameFailPopUp = EventsInGameFailPopup::Build(layer);
    // The references to these three are not kept here.
    SupportPopUp::Build(layer);
    PrivacyPopUp::Build(layer);
    WebViewPopUp::Build(layer);
}

// The constant exists for the side effect of its initialiser. Being const at namespace scope, it
// has internal linkage and cannot clash with the same name in another source file.
[[maybe_unused]] const bool installed = GameSceneInstallers().Add("Popups", InstallPopups);

}  // namespace vintral
