#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/kit/Layers.h"
#include "game/league/LeagueLeaderboardManager.h"
#include "game/league/LeagueManager.h"
#include "game/league/button/LeagueMainButtonController.h"
#include "game/league/fail/LeagueFailPanel.h"
#include "game/league/fail/LeagueFailPopUps.h"
#include "game/league/leaderboard/LeagueLeaderboardTab.h"
#include "game/league/popups/LeagueDowngradePopup.h"
#include "game/league/popups/LeaguePlayOneLevelPopup.h"
#include "game/league/popups/LeagueSeasonResetPopup.h"
#include "game/league/popups/LeagueTournamentRewardUI.h"
#include "game/league/popups/LeagueUnlockPopup.h"
#include "game/league/popups/LeagueUpgradePopup.h"
#include "game/league/view/LeagueInfoPanels.h"
#include "game/league/view/LeagueThemes.h"
#include "game/league/view/LeagueTournamentView.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"
#include "game/menus/columns/ColumnPlace.h"
#include "game/menus/tabs/BottomMenu.h"

namespace vintral {

/// The league's manager outlives the scenes: it is made in the first. Its screens belong to each scene.
void InstallLeague(Node& root) {
    if (LeagueManager::IsInstanceNull()) {
        LeagueManager& manager = root.AddChild("LeagueManager").Add<LeagueManager>();
        manager.visualConfig = MakeLeagueThemes();
    }
    if (LeagueLeaderboardManager::IsInstanceNull()) {
        Node& board = root.AddChild("LeagueLeaderboardManager");
        board.Add<LeagueLeaderboardManager>();
        // This scene's tab bar was built before the league came; the later ones build the page with their bar.
        LeagueLeaderboardTab& tab = board.Add<LeagueLeaderboardTab>();
        if (const Ref<BottomMenu> tabs = BottomMenu::Instance())
            tab.BuildPage(*tabs, kit::LayerRoot(kit::Layer::Pages));
    }
    const std::shared_ptr<LeagueVisualConfigSO>& themes = LeagueManager::Instance()->visualConfig;
    Node& screens = kit::LayerRoot(kit::Layer::Screens);
    Node& popups = kit::LayerRoot(kit::Layer::Popups);
    const Ref<LeagueTournamentView> view = LeagueTournamentView::Build(screens);
    // The league's change is told over the tournament screen, after its rewards.
    view->leagueUpgradePopup = LeagueUpgradePopup::Build(screens, themes);
    view->leagueDowngradePopup = LeagueDowngradePopup::Build(screens, themes);
    view->leagueSeasonResetPopup = LeagueSeasonResetPopup::Build(popups, themes.get());
    // Ready for a hand-out of league rewards of its own; the tournament screen shows its rewards on the shared one.
    LeagueTournamentRewardUI::Build(kit::LayerRoot(kit::Layer::Rewards));
    // What giving up a level would cost in the league: the All Stars streak, or a first try's double.
    LeagueInGameFailPopUp::Build(popups);
    LeagueFirstTryInGameFailPopUp::Build(popups, themes);
    LeagueFailPanel::Build(popups, LeagueFailPanel::Stake::Streak, themes);
    LeagueFailPanel::Build(popups, LeagueFailPanel::Stake::FirstTry, themes);
    const Ref<UserInterface> ui = UserInterface::Instance();
    if (!ui) return;
    MainMenu& menu = *ui->GetMainMenu();
    const Ref<LeagueUnlockPopup> unlock = LeagueUnlockPopup::Build(popups);
    unlock->infoPanelNormal = view->infoPanelNormal;
    unlock->infoPanelAllStars = view->infoPanelAllStars;
    const Ref<LeagueMainButtonController> button = LeagueMainButtonController::Build(
        menu.ColumnButtonParent(), unlock, LeaguePlayOneLevelPopup::Build(popups), view);
    button->leagueUpgradePopup = view->leagueUpgradePopup;
    button->leagueDowngradePopup = view->leagueDowngradePopup;
    button->seasonResetPopup = view->leagueSeasonResetPopup;
    menu.AddColumnButton(ColumnPlace::League, button);
}

namespace {

[[maybe_unused]] const bool installed = GameSceneInstallers().Add("League", InstallLeague);

}  // namespace
}  // namespace vintral
