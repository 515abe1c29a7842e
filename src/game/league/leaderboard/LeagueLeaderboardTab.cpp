/*
 * Joins the tab bar's two hooks under one page name: one builds the board page, the other opens or
 * closes it with its tab.
 */
#include "game/league/leaderboard/LeagueLeaderboardTab.h"

#include "game/league/leaderboard/LeagueLeaderboardView.h"
#include "game/menus/tabs/BottomMenu.h"

namespace vintral {

void LeagueLeaderboardTab::OnCreate() {
    TabPagesBuilt.Join("LeagueLeaderboardView", *this,
                       [this](BottomMenu& tabs, Node& pages) { BuildPage(tabs, pages); });
    LeaderboardTabPage.Join("LeagueLeaderboardView", *this, [this](bool isOpen) {
        if (!_view) return;
        isOpen ? _view->Open() : _view->Close();
    });
}

void LeagueLeaderboardTab::BuildPage(BottomMenu&, Node& pages) {
    // A later build replaces the reference, so the open and close calls reach the newest page.
    _view = LeagueLeaderboardView::Build(pages);
}

}  // namespace vintral
