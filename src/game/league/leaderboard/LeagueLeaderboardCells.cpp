/*
 * Builds and fills the two views that show one board entry: the recycled row of the list, and the
 * pinned copy of the player's own row. Both put the shared row view on their node and pass each
 * binding on to it. The list row also keeps a copy of its entry, so that a later tap can open that
 * player's profile.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/kit/Kit.h"
#include "game/league/leaderboard/LeagueLeaderboardCellView.h"
#include "game/league/leaderboard/LeagueLeaderboardPinnedEntryView.h"
#include "game/league/leaderboard/LeagueLeaderboardViewBase.h"

namespace vintral {

Ref<LeagueLeaderboardCellView> LeagueLeaderboardCellView::Build(Node& row, bool ownRow) {
    return AssembleOn<LeagueLeaderboardCellView>(row, [ownRow](LeagueLeaderboardCellView& self, Node& root) {
        self.canvasGroup = &root.Add<ui::CanvasGroup>();
        self.view = LeagueLeaderboardViewBase::Build(root, false, ownRow);
        self.profileButton = kit::TapArea(root, "profileButton");
        self.profileButton->onClick.Subscribe(&self, &LeagueLeaderboardCellView::OnProfileClicked);
    });
}

void LeagueLeaderboardCellView::Bind(const BoardPlayer& boardPlayer, int rank, bool isSelf) {
    _boundBoardPlayer = boardPlayer;
    _boundSocialId = boardPlayer.socialId;
    _isSelf = isSelf;
    view->Bind(boardPlayer, rank, isSelf);
    // A recycled row may have been hidden for the player before it was given to another entry, so
    // each binding shows it again. The scroll component hides it afterwards if the pinned copy is
    // up.
    SetVisible(true);
}

void LeagueLeaderboardCellView::SetVisible(bool visible) {
    canvasGroup->alpha = visible ? 1 : 0;
    canvasGroup->blocksInput = visible;
}

void LeagueLeaderboardCellView::OnProfileClicked() {
    if (_boundSocialId.empty() || !_boundBoardPlayer) return;
    LeagueLeaderboardViewBase::OpenProfile(*_boundBoardPlayer, _isSelf);
}

Ref<LeagueLeaderboardPinnedEntryView> LeagueLeaderboardPinnedEntryView::Build(Node& parent, Vec2 edge, float height) {
    const kit::Widget strip = kit::Group(parent, edge == ui::Top ? "topPinnedView" : "bottomPinnedView");
    strip.Dock(edge, height);
    return AssembleOn<LeagueLeaderboardPinnedEntryView>(strip, [](LeagueLeaderboardPinnedEntryView& self, Node& root) {
        self.view = LeagueLeaderboardViewBase::Build(root, true, true);
        // Stays hidden until the scroll component has bound an entry or is about to bind one.
        root.SetActive(false);
    });
}

void LeagueLeaderboardPinnedEntryView::Bind(const BoardPlayer& boardPlayer, int rank) {
    view->Bind(boardPlayer, rank, true);
}

void LeagueLeaderboardPinnedEntryView::BindUnranked(const BoardPlayer& boardPlayer) {
    view->BindUnranked(boardPlayer, true);
}

}  // namespace vintral
