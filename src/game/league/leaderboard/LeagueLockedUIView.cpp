/*
 * Shows one of two messages on a single page: the level that opens the leaderboard, or that the
 * league is still to come. Build makes both, and each Open picks one from what
 * LeagueLeaderboardManager says at that moment, so a change while the page is open shows at the
 * next Open.
 */
#include "game/league/leaderboard/LeagueLockedUIView.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/kit/Kit.h"
#include "game/league/LeagueLeaderboardManager.h"
#include "game/menus/tabs/TabPage.h"

namespace vintral {

Ref<LeagueLockedUIView> LeagueLockedUIView::Build(Node& parent) {
    return Assemble<LeagueLockedUIView>(parent, "LeagueLockedUIView", [](LeagueLockedUIView& self, Node& root) {
        self.canvasGroup = kit::Widget(root);
        BuildTabPage(root, "League", kit::Neutral);
        const kit::Widget panel = kit::Panel(root, {kit::PopupWidth, 1240}).At(0, 80);
        kit::Rays(panel, 820).At(0, 190);
        // The lock is a child of the trophy, so it keeps to the trophy's corner if that is moved.
        kit::Icon(kit::Icon(panel, "trophy", 500).At(0, 190), "lock", 200).At(ui::BottomRight, {-50, 70});

        const kit::Widget soon = kit::Group(panel, "comingSoonObject").Fill();
        self.comingSoonObject = soon;
        kit::Heading(soon, "Coming Soon", 104).At(0, -270);
        kit::Label(soon, "We are still knitting the leagues.").Width(kit::PopupInnerWidth).At(0, -410);

        // Outlined words on felt, where the level's colour reads.
        const kit::Widget band = kit::Felt(panel, {kit::PopupInnerWidth, 300}, kit::Frame).At(0, -340);
        self.unlocksAtText = kit::Label(band, {}, 64).Size({kit::PopupInnerWidth - 80, 240});
    });
}

void LeagueLockedUIView::Open() {
    node.SetActive(true);
    canvasGroup->alpha = 1;
    const Ref<LeagueLeaderboardManager> manager = LeagueLeaderboardManager::Instance();
    // A missing manager counts as a league that is off, so the page then says "Coming Soon".
    const bool enabled = manager && manager->IsEnabled;
    // Switches the felt band, the label's parent, so that no empty band stays behind the other
    // message. The label must remain a direct child of the band for this.
    unlocksAtText->node.Parent()->SetActive(enabled);
    comingSoonObject->SetActive(!enabled);
    if (enabled) {
        unlocksAtText->SetText(
            fmt::format("Reach <color=yellow>Level {0}</color> to unlock\nLeaderboard!", manager->UnlockLevel));
    }
}

void LeagueLockedUIView::Close() {
    node.SetActive(false);
    canvasGroup->alpha = 0;
}

}  // namespace vintral
