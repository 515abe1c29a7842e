/*
 * Builds the token race's home screen parts and links them to each other and to the run view.
 */
#include "game/races/token/VidEdudHome.h"

#include "game/kit/Layers.h"
#include "game/menus/MainMenu.h"
#include "game/menus/columns/ColumnPlace.h"
#include "game/races/token/VidEdudLockedUIController.h"
#include "game/races/token/VidEdudMainButtonController.h"
#include "game/races/token/VidEdudMainMenuFailView.h"
#include "game/races/token/VidEdudMatchMakingView.h"
#include "game/races/token/VidEdudPopup.h"
#include "game/races/token/VidEdudRunView.h"

namespace vintral {

// The popup is built first because the fail view and the main button both take it. `runView` may
// be null: the fail view is then not built, and the matchmaking view and main button receive the
// null ref. Both buttons are added under the same column place.
void BuildVidEdudHomeParts(MainMenu& menu, const Ref<VidEdudRunView>& runView) {
    const Ref<VidEdudPopup> popup = VidEdudPopup::Build(kit::LayerRoot(kit::Layer::Popups));
    popup->vidEdudMatchMakingView = VidEdudMatchMakingView::Build(kit::LayerRoot(kit::Layer::Screens));
    popup->vidEdudMatchMakingView->vidEdudRunView = runView;
    if (runView)
        runView->vidEdudMainMenuFailView = VidEdudMainMenuFailView::Build(kit::LayerRoot(kit::Layer::Screens), popup);
    menu.AddColumnButton(ColumnPlace::VidEdud,
                         VidEdudMainButtonController::Build(menu.ColumnButtonParent(), popup, runView));
    menu.AddColumnButton(ColumnPlace::VidEdud, VidEdudLockedUIController::Build(menu.ColumnButtonParent()));
}

}  // namespace vintral
