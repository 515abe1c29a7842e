/*
 * Builds three dialogs over one dim, all with the same exit and continue handlers, so that they
 * differ only in the stakes they show.
 */
#include "game/kit/Kit.h"
#include "game/menus/effects/LifePulses.h"
#include "game/menus/fail/AreYouSurePopUp.h"
#include "game/menus/fail/StakesView.h"

namespace vintral {

Ref<AreYouSurePopUp> AreYouSurePopUp::Build(Node& parent) {
    return Assemble<AreYouSurePopUp>(parent, "AreYouSurePopUp", [](AreYouSurePopUp& self, Node& root) {
        const kit::Widget dim = kit::Dim(root);
        // FailPanelStand finds this group by its name, and the caption through "areYouSurePanel"
        // and "continueButton"; rename them in both places.
        const kit::Widget panels = kit::Group(root, "panels");
        const auto addPanel = [&](std::string name) {
            const kit::Dialog dialog(panels, "Are You Sure?");
            dialog.Exit().OnClick(self, &AreYouSurePopUp::ExtBtnPressed);
            return dialog.Named(std::move(name));
        };
        const auto addContinue = [&](NodeArg panel) {
            // The caption is left blank here and comes from SetRetryTxt.
            return kit::Button(panel, "continueButton", {}, kit::Danger)
                .OnClick(self, &AreYouSurePopUp::ContinueBtnPressed);
        };

        self.areYouSurePanel = addPanel("areYouSurePanel");
        StakesView::BuildLifeOnly(*self.areYouSurePanel).Add<HeartPulse>();
        self.txt = addContinue(self.areYouSurePanel);

        self.lifeAndCWPanel = addPanel("lifeAndCWPanel");
        // Only this view is kept in a field, as Open fills it anew each time; the other two panels
        // are not updated after they are built.
        self.stakesView = StakesView::Build(*self.lifeAndCWPanel, StakesView::LifeAtStake::Lost);
        self.lifeAndCWContinueBtnText = addContinue(self.lifeAndCWPanel);

        self.boardPanel = addPanel("boardPanel");
        StakesView::BuildBoardOnly(*self.boardPanel);
        self.boardContinueBtnText = addContinue(self.boardPanel);

        self.Wire(dim, panels);
    });
}

}  // namespace vintral
