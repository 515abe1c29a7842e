/*
 * Builds the rope race's parts for the home screen and links them to each other. The popup comes
 * first, because the matchmaking view is stored on it and the fail view and the main button are
 * built with it. The run view is handed in by the caller and linked to the matchmaking view.
 */
#include "game/races/rope/KnittingRaceHome.h"

#include "game/kit/Layers.h"
#include "game/menus/MainMenu.h"
#include "game/menus/columns/ColumnPlace.h"
#include "game/races/rope/KnittingRaceLockedUIController.h"
#include "game/races/rope/KnittingRaceMainButtonController.h"
#include "game/races/rope/KnittingRaceMainMenuFailView.h"
#include "game/races/rope/KnittingRaceMatchMakingView.h"
#include "game/races/rope/KnittingRacePopup.h"
#include "game/races/rope/KnittingRaceRunView.h"

namespace vintral {

void BuildKnittingRaceHomeParts(MainMenu& menu, const Ref<KnittingRaceRunView>& runView) {
    const Ref<KnittingRacePopup> popup = KnittingRacePopup::Build(kit::LayerRoot(kit::Layer::Popups));
    popup->knittingRaceMatchMakingView = KnittingRaceMatchMakingView::Build(kit::LayerRoot(kit::Layer::Screens));
    popup->knittingRaceMatchMakingView->knittingRaceRunView = runView;
    // Without a run view there is nowhere to keep a fail view, so none is built; the matchmaking
    // view and the button still receive the null reference.
    if (runView)
        runView->knittingRaceMainMenuFailView =
            KnittingRaceMainMenuFailView::Build(kit::LayerRoot(kit::Layer::Screens), popup);
    menu.AddColumnButton(ColumnPlace::KnittingRace,
                         KnittingRaceMainButtonController::Build(menu.ColumnButtonParent(), popup, runView));
    menu.AddColumnButton(ColumnPlace::KnittingRace, KnittingRaceLockedUIController::Build(menu.ColumnButtonParent()));
}

}  // namespace vintral
