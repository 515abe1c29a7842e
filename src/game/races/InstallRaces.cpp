/*
 * Installs the three races into a game scene: their managers, run views, home-screen buttons, and
 * the panels for the level and the win screen. InstallRaces is registered under "Races" during
 * static initialization and does its work when the installer is called. Managers are made before
 * the views, and each race's run view is built before the buttons and panels that take it.
 * Home-screen parts need a UserInterface and are left out without one; the rest is built either
 * way.
 */
#include "game/races/InstallRaces.h"

#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/foundation/slots/Orders.h"
#include "game/kit/Layers.h"
#include "game/levels/outcome/OutcomeViews.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"
#include "game/menus/columns/ColumnPlace.h"
#include "game/races/rope/KnittingRaceHome.h"
#include "game/races/rope/KnittingRaceManager.h"
#include "game/races/rope/KnittingRaceRunView.h"
#include "game/races/rope/KnittingRaceSuccessView.h"
#include "game/races/sky/SkyRaceButtons.h"
#include "game/races/sky/SkyRaceFailPanel.h"
#include "game/races/sky/SkyRaceLandingSteps.h"
#include "game/races/sky/SkyRaceLevelViews.h"
#include "game/races/sky/SkyRaceManager.h"
#include "game/races/sky/SkyRaceMatchMakingUIController.h"
#include "game/races/sky/SkyRacePopup.h"
#include "game/races/sky/SkyRaceRunView.h"
#include "game/races/token/VidEdudHome.h"
#include "game/races/token/VidEdudManager.h"
#include "game/races/token/VidEdudRunView.h"
#include "game/races/token/VidEdudSuccessView.h"

namespace vintral {
namespace {

/// The elimination race's buttons in the left column, with its stage popup.
void BuildHomeParts(MainMenu& menu, const Ref<SkyRaceRunView>& runView) {
    const Ref<SkyRacePopup> popup = SkyRacePopup::Build(kit::LayerRoot(kit::Layer::Popups));
    // Set before the popup is handed to the button below, so the button gets a popup that already
    // has its match-making screen.
    popup->matchMakingUI = SkyRaceMatchMakingUIController::Build(kit::LayerRoot(kit::Layer::Screens), runView);
    menu.AddColumnButton(ColumnPlace::SkyRace,
                         SkyRaceMainButtonController::Build(menu.ColumnButtonParent(), popup, runView));
    // Joins the column under the same place as the main button; which of the two is seen is not
    // decided here.
    menu.AddColumnButton(ColumnPlace::SkyRace, SkyRaceLockedUIController::Build(menu.ColumnButtonParent()));
}

/// The weekly races' run views, with their buttons and screens on the home screen, and their panels on the win screen
/// for as long as the scene lasts.
void InstallWeeklyRaces() {
    // Both run views are built ahead of the interface check, because the win-screen panels below
    // take them even when there is no home screen to fill.
    const Ref<KnittingRaceRunView> ropeView = KnittingRaceRunView::Build(kit::LayerRoot(kit::Layer::Screens));
    const Ref<VidEdudRunView> tokenView = VidEdudRunView::Build(kit::LayerRoot(kit::Layer::Screens));
    if (const auto ui = UserInterface::Instance()) {
        BuildKnittingRaceHomeParts(*ui->GetMainMenu(), ropeView);
        BuildVidEdudHomeParts(*ui->GetMainMenu(), tokenView);
    }
    // The lambda captures nothing and builds the panel under the parent it is called with, so it
    // holds on to no object of this scene.
    WinScreenViews.Join("KnittingRaceSuccessView", *ropeView,
                        [](Node& parent) -> Ref<OutcomeView> { return KnittingRaceSuccessView::Build(parent); });
    WinScreenViews.Join("VidEdudSuccessView", *tokenView,
                        [](Node& parent) -> Ref<OutcomeView> { return VidEdudSuccessView::Build(parent); });
}

}  // namespace

/// The managers outlive the scenes: each is made in the first.
void InstallRaces(Node& root) {
    // A later scene finds the managers in place and adds none, whereas the views below are built
    // anew on each call.
    if (SkyRaceManager::IsInstanceNull()) root.AddChild("SkyRaceManager").Add<SkyRaceManager>();
    if (KnittingRaceManager::IsInstanceNull()) root.AddChild("KnittingRaceManager").Add<KnittingRaceManager>();
    if (VidEdudManager::IsInstanceNull()) root.AddChild("VidEdudManager").Add<VidEdudManager>();
    // One run view serves the whole elimination race: the home button, the match-making screen,
    // the level view and the fail panel all receive this one, so it has to come before them.
    const Ref<SkyRaceRunView> runView = SkyRaceRunView::Build(kit::LayerRoot(kit::Layer::Rewards));
    if (const auto ui = UserInterface::Instance()) BuildHomeParts(*ui->GetMainMenu(), runView);
    SkyRaceGamePlayView::Build(kit::LayerRoot(kit::Layer::Hud), runView);
    SkyRaceInGameFailPopUp::Build(kit::LayerRoot(kit::Layer::Popups));
    SkyRaceFailPanel::Build(kit::LayerRoot(kit::Layer::Popups), runView);
    InstallWeeklyRaces();
}

namespace {

// Exists for the side effect of its initializer, which registers the installer; nothing reads the
// value, hence the attribute. The registration happens only if this object file is linked in, and
// a linker may drop it from a static library when nothing else refers to it.
[[maybe_unused]] const bool installed = GameSceneInstallers().Add("Races", InstallRaces);

}  // namespace
}  // namespace vintral
