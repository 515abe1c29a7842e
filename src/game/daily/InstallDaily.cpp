/*
 * Hooks the daily puzzle into the game through two registries: an installer that puts its buttons
 * in the main menu, and a startup step that hands the old progress over to the cloud record.
 * Nothing here is called by name from elsewhere; the two constants at the end do the registering.
 */
#include "game/Game.h"
#include "game/daily/menu/DailyPuzzleLockedUIController.h"
#include "game/daily/menu/DailyPuzzleMainButtonController.h"
#include "game/daily/records/DailyPuzzleProgress.h"
#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/foundation/registry/StartupSteps.h"
#include "game/foundation/save/PlayerDataMigrationService.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"

namespace vintral {
namespace {

void InstallDaily(Node& /*root*/) {
    // A scene without the user interface gets no buttons.
    if (const auto ui = UserInterface::Instance()) {
        MainMenu& menu = *ui->GetMainMenu();
        menu.AddColumnButton(ColumnPlace::DailyPuzzle, DailyPuzzleLockedUIController::Build(menu.ColumnButtonParent()));
        menu.AddColumnButton(ColumnPlace::DailyPuzzle,
                             DailyPuzzleMainButtonController::Build(menu.ColumnButtonParent()));
    }
}

/// The old keys of two months move into the record in the loading scene, before any scene reads the record.
void MigrateDailyPuzzleProgress() {
    PlayerDataMigrationService::MigrateDailyPuzzleProgressToCloudIfNeeded(&DailyPuzzleProgress::FoldMonthIntoCloud);
}

// These initialisers run for their side effect of registering, and the bools exist to give the
// calls a place at namespace scope.
[[maybe_unused]] const bool installed = GameSceneInstallers().Add("Daily", InstallDaily);
[[maybe_unused]] const bool migrates = StartupSteps().Add("Daily", MigrateDailyPuzzleProgress);

}  // namespace
}  // namespace vintral
