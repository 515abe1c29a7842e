/*
 * Sets up the coin rush under the given root. The manager is added only when none exists, so a
 * second call keeps the first one and its state, while the home button is built whenever the user
 * interface is there.
 */
#include "game/offers/coinrush/InstallCoinRush.h"

#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"
#include "game/offers/coinrush/ProgressOfferMainButtonController.h"
#include "game/offers/coinrush/ProgressOfferManager.h"

namespace vintral {

void InstallCoinRush(Node& root) {
    if (ProgressOfferManager::IsInstanceNull()) root.AddChild("ProgressOfferManager").Add<ProgressOfferManager>();
    if (const auto ui = UserInterface::Instance()) {
        MainMenu& menu = *ui->GetMainMenu();
        menu.AddColumnButton(ColumnPlace::ProgressOffer,
                             ProgressOfferMainButtonController::Build(menu.ColumnButtonParent()));
    }
}

}  // namespace vintral
