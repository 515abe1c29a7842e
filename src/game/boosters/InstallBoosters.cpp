/*
 * Registers an installer that puts the booster system into a game scene. The rainbow yarn's
 * manager comes first, then the home menu's buttons where there is a user interface, then the
 * boosters' board objects and the bar itself.
 */
#include "game/boosters/InstallBoosters.h"

#include "game/boosters/BoosterManager.h"
#include "game/boosters/BoosterObjectsManager.h"
#include "game/boosters/needle/MagicNeedleHandler.h"
#include "game/boosters/rainbow/RainbowYarnManager.h"
#include "game/boosters/rainbow/menu/RainbowYarnLockedUIController.h"
#include "game/boosters/rainbow/menu/RainbowYarnMainMenuUIController.h"
#include "game/boosters/timed/FreeBoosterMainMenuUIController.h"
#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/kit/Kit.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"

namespace vintral {
namespace {

/// The rainbow yarn's buttons in the left column, and the free booster's button over the path.
void BuildHomeParts(MainMenu& menu) {
    using namespace RainbowYarnSystem;
    const Ref<RainbowYarnMainMenuUIController> meter =
        RainbowYarnMainMenuUIController::Build(menu.ColumnButtonParent());
    const Ref<RainbowYarnLockedUIController> locked = RainbowYarnLockedUIController::Build(menu.ColumnButtonParent());
    menu.AddColumnButton(ColumnPlace::RainbowYarn, meter);
    menu.AddColumnButton(ColumnPlace::RainbowYarn, locked);
    FreeBoosterMainMenuUIController::Build(kit::LayerRoot(kit::Layer::Menu));
}

}  // namespace

void InstallBoosters(Node& root) {
    using RainbowYarnSystem::RainbowYarnManager;
    // The manager is marked to outlive scene loads, so a later install finds it and must not build
    // a second one.
    if (RainbowYarnManager::IsInstanceNull()) {
        Assemble<RainbowYarnManager>(root, "RainbowYarnManager",
                                     [](auto& self, Node&) { self.DontDestroyLoad = true; });
    }
    // A scene without a user interface gets no home buttons, but the board objects and the bar are
    // still built.
    if (const auto ui = UserInterface::Instance()) BuildHomeParts(*ui->GetMainMenu());
    // The last level may have been left while its needles flew.
    MagicNeedleHandler::ResetMagicNeedle();
    BoosterObjectsManager::Build(root);
    BoosterManager::Build(kit::LayerRoot(kit::Layer::Hud));
}

// The constant exists for its initializer, which registers the installer during static
// initialization.
[[maybe_unused]] const bool installed = GameSceneInstallers().Add("Boosters", InstallBoosters);

}  // namespace vintral
