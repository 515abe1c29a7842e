#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/kit/Layers.h"
#include "game/league/LeagueLeaderboardManager.h"
#include "game/league/LeagueManager.h"
#include "game/league/button/LeagueMainButtonController.h"
#include "game/league/leaderboard/LeagueLeaderboardTab.h"
#include "game/league/popups/LeaguePlayOneLevelPopup.h"
#include "game/league/popups/LeagueUnlockPopup.h"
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
    const Ref<LeagueTournamentView> view = LeagueTournamentView::Build(kit::LayerRoot(kit::Layer::Screens));
    const Ref<UserInterface> ui = UserInterface::Instance();
    if (!ui) return;
    MainMenu& menu = *ui->GetMainMenu();
    Node& popups = kit::LayerRoot(kit::Layer::Popups);
    menu.AddColumnButton(ColumnPlace::League,
                         LeagueMainButtonController::Build(menu.ColumnButtonParent(), LeagueUnlockPopup::Build(popups),
                                                           LeaguePlayOneLevelPopup::Build(popups), view));
}

namespace {

[[maybe_unused]] const bool installed = GameSceneInstallers().Add("League", InstallLeague);

}  // namespace
}  // namespace vintral
