/*
 * Adds the manager only if there is none yet, so that running this again doesn't make a second
 * one, and adds the home screen's button only when there is a UserInterface to hold it.
 */
#include "game/offers/endless/InstallEndlessStitch.h"

#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"
#include "game/offers/endless/EndlessStitchMainButtonController.h"
#include "game/offers/endless/EndlessStitchManager.h"

namespace vintral {

void InstallEndlessStitch(Node& root) {
    if (EndlessStitchManager::IsInstanceNull()) root.AddChild("EndlessStitchManager").Add<EndlessStitchManager>();
    if (const auto ui = UserInterface::Instance()) {
        MainMenu& menu = *ui->GetMainMenu();
        menu.AddColumnButton(ColumnPlace::EndlessStitch,
                             EndlessStitchMainButtonController::Build(menu.ColumnButtonParent()));
    }
}

}  // namespace vintral
