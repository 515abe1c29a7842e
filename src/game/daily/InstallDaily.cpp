#include "game/Game.h"
#include "game/daily/menu/DailyPuzzleLockedUIController.h"
#include "game/daily/menu/DailyPuzzleMainButtonController.h"
#include "game/daily/records/DailyPuzzleProgress.h"
#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/foundation/slots/Orders.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"

namespace vintral {
namespace {

void InstallDaily(Node& root) {
    DailyProgressMonthFolding.Join("DailyPuzzleProgress.FoldMonthIntoCloud", root,
                                   &DailyPuzzleProgress::FoldMonthIntoCloud);
    if (const auto ui = UserInterface::Instance()) {
        MainMenu& menu = *ui->GetMainMenu();
        menu.AddColumnButton(ColumnPlace::DailyPuzzle, DailyPuzzleLockedUIController::Build(menu.ColumnButtonParent()));
        menu.AddColumnButton(ColumnPlace::DailyPuzzle,
                             DailyPuzzleMainButtonController::Build(menu.ColumnButtonParent()));
    }
}

[[maybe_unused]] const bool installed = GameSceneInstallers().Add("Daily", InstallDaily);

}  // namespace
}  // namespace vintral
