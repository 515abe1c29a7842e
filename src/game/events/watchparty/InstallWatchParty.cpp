/*
 * Makes the watch party's manager if none exists and puts its button in the menu column when a
 * UserInterface is present.
 */
#include "game/events/watchparty/InstallWatchParty.h"

#include "game/events/watchparty/WatchPartyMainButtonController.h"
#include "game/events/watchparty/WatchPartyManager.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"

namespace vintral {

void InstallWatchParty(Node& root) {
    // Made before the button, which looks the manager up when it starts.
    if (WatchPartyManager::IsInstanceNull()) root.AddChild("WatchPartyManager").Add<WatchPartyManager>();
    if (const auto ui = UserInterface::Instance()) {
        MainMenu& menu = *ui->GetMainMenu();
        menu.AddColumnButton(ColumnPlace::WatchParty, WatchPartyMainButtonController::Build(menu.ColumnButtonParent()));
    }
}

}  // namespace vintral
