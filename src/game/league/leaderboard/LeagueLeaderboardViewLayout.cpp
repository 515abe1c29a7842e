/*
 * Lays out the tab's page and stores its parts in the view's public fields, through which the rest
 * of the view reaches them. The tabs, the podium and the board hang under one group, so they can
 * be faded or hidden together. The timer, the offline note and the locked page hang on the root
 * instead and do not depend on that group.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/kit/Kit.h"
#include "game/league/leaderboard/LeagueLeaderboardScrollComponent.h"
#include "game/league/leaderboard/LeagueLeaderboardTabGroup.h"
#include "game/league/leaderboard/LeagueLeaderboardTopPlayersComponent.h"
#include "game/league/leaderboard/LeagueLeaderboardView.h"
#include "game/league/leaderboard/LeagueLockedUIView.h"
#include "game/menus/tabs/BottomMenu.h"
#include "game/menus/tabs/TabPage.h"

namespace vintral {
namespace {

// The podium is 440 high with its centre 860 below the top, so it ends at 1080 and the board
// starts 10 below it.
constexpr float BoardTop = 1090;
constexpr float BoardWidth = 1080;
constexpr float BoardBottom = BottomMenu::Height + 24;

}  // namespace

Ref<LeagueLeaderboardView> LeagueLeaderboardView::Build(Node& parent) {
    return Assemble<LeagueLeaderboardView>(
        parent, "LeagueLeaderboardView", [](LeagueLeaderboardView& self, Node& root) {
            BuildTabPage(root, "Leaderboard", kit::Neutral);
            self.timerText = kit::TimerTag(root, {}, {340, 84}).At(ui::Top, {0, -345})["label"];

            const kit::Widget content = kit::Group(root, "containerGroup");
            self.containerGroup = content;
            self.leagueLeaderboardTabGroup = LeagueLeaderboardTabGroup::Build(content);
            kit::Widget(self.leagueLeaderboardTabGroup).At(ui::Top, {0, -495});
            const kit::Widget podium = kit::Box(content, {BoardWidth, 440}, "podium").At(ui::Top, {0, -860});
            self.leaderboardTopPlayersComponent =
                LeagueLeaderboardTopPlayersComponent::Build(podium, self.profileButtons);

            // As tall as the screen leaves it, and no wider than the podium on a wide one.
            const kit::Widget board = kit::Panel(content, {BoardWidth, 0}, kit::Frame);
            // The anchors span the parent's height, so the size delta takes the two margins off it
            // and the offset is half their difference. With a bottom margin of 224 on a page 2340
            // high, the board is 2340 - 1314 = 1026 high and its centre sits 433 below the middle,
            // which leaves 1090 above and 224 below.
            ui::RectOf(board)
                .SetAnchors({0.5f, 0}, {0.5f, 1})
                .SetSizeDelta({BoardWidth, -(BoardTop + BoardBottom)})
                .SetAnchored({0, (BoardBottom - BoardTop) / 2});
            self.leagueLeaderboardScrollComponent =
                LeagueLeaderboardScrollComponent::Build(kit::Group(board, "rows").Fill({16, 22}));
            // Made after the rows so that it lies over them, and hidden until loading starts.
            self.loadingIndicator = kit::Icon(board, "spinner", 160).Colored(kit::Frame).Hidden();

            const kit::Widget offline = kit::Panel(root, {kit::PopupWidth, 900}).At(0, -300).Named("noInternetObject");
            self.noInternetObject = offline;
            kit::Icon(offline, "🔌", 240).At(0, 200);
            kit::Heading(offline, "No Connection", 96).At(0, -40);
            kit::Label(offline, "The board comes back as soon as you are online.")
                .Width(kit::PopupInnerWidth)
                .At(0, -220);
            offline.Hidden();

            self.lockedUIView = LeagueLockedUIView::Build(root);
        });
}

}  // namespace vintral
