/*
 * Creates the streak's manager if there is none yet, then adds its button and shelf to the home
 * screen. The manager is made once, while the interface parts are built on each call that finds a
 * UserInterface.
 */
#include "game/events/streak/InstallWinStreak.h"

#include "game/events/streak/ConsecutiveWinLockedUIController.h"
#include "game/events/streak/ConsecutiveWinMainMenuUIController.h"
#include "game/events/streak/ConsecutiveWinManager.h"
#include "game/kit/Layers.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"
#include "game/menus/columns/ColumnPlace.h"

namespace vintral {

void InstallWinStreak(engine::Node& root) {
    if (ConsecutiveWinManager::IsInstanceNull()) {
        root.AddChild("ConsecutiveWinManager").Add<ConsecutiveWinManager>().rewardConfig =
            ConsecutiveWinRewardConfig::Shipped();
    }
    if (const auto ui = UserInterface::Instance()) {
        // Dereferenced unchecked: a UserInterface that exists here must already have its main
        // menu.
        MainMenu& menu = *ui->GetMainMenu();
        menu.AddColumnButton(ColumnPlace::ConsecutiveWin,
                             ConsecutiveWinLockedUIController::Build(menu.ColumnButtonParent()));
        // The home screen is built before the events install: the shelf goes into it from here.
        ConsecutiveWinMainMenuUIController::Build(kit::LayerRoot(kit::Layer::Menu));
    }
}

}  // namespace vintral
