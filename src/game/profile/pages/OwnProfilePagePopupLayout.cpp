#include "game/kit/Kit.h"
#include "game/kit/OverlayMark.h"
#include "game/profile/pages/OwnProfilePagePopup.h"
#include "game/profile/stats/ProfileEventStatsView.h"
#include "game/profile/stats/ProfileGeneralStatsView.h"

namespace vintral {

Ref<OwnProfilePagePopup> OwnProfilePagePopup::Build(Node& parent) {
    const kit::Widget screen = kit::Group(parent, "OwnProfilePagePopup");
    // It is no popup of the shared count, so it says itself that it lies over the menus.
    screen->Add<kit::OverlayMark>("panel/closeButton");
    // The backgrounds stand beside the page, so that closing can hide them at once.
    const std::array<Ref<ui::Graphic>, 2> backgrounds{
        kit::Background(parent, kit::Table).Named("phoneBackground").Alpha(0).Hidden(),
        kit::Background(parent, kit::Table.Lighter(0.06f)).Named("tabletBackground").Alpha(0).Hidden()};
    for (const Ref<ui::Graphic>& background : backgrounds) background->node.SetSiblingIndex(screen->SiblingIndex());
    return AssembleOn<OwnProfilePagePopup>(screen, [&](OwnProfilePagePopup& self, Node& root) {
        self.backgrounds = backgrounds;
        self.canvasGroup = kit::Widget(root);
        self.canvasGroup->alpha = 0;
        const kit::Dialog page(root, "Profile", {.exitName = "closeButton"});
        self.closeButton = page.Exit();
        self.header.Build(page);
        self.league.Build(page);
        self.generalStatsView = ProfileGeneralStatsView::Build(page);
        self.eventStatsView = ProfileEventStatsView::Build(page);
        self.editButton = kit::IconTextButton(page, "editButton", "✏️", "Edit Profile", kit::Go, {560, 170});
        // The last button of a screen is its way out.
        page.Exit()->SetAsLastSibling();
        root.SetActive(false);
    });
}

}  // namespace vintral
