/*
 * Builds the node trees of the win and fail panels, both from the same token and bar. Each
 * component sits on an outer box with the panel inside it, and the box's canvas group fades
 * everything on it. The boxes start inactive, so nothing shows until InitUI switches them on.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/events/quest/ButtonQuestLevelPanel.h"
#include "game/kit/Kit.h"

namespace vintral {
namespace {

constexpr Vec2 PanelSize{940, 250};
constexpr float TokenSize = 170;
constexpr float BarWidth = 620;

/// The quest's token and its bar on a panel; the two screens' panels differ only in what rides on them.
kit::Widget BuildPanel(Node& parent, std::string name, ButtonQuestLevelPanel& self) {
    const kit::Widget panel = kit::Panel(parent, PanelSize).Named(std::move(name));
    kit::Icon(panel, "quest_token", TokenSize).At(ui::Left, {120, 0});
    // Replaces the whole bar, so callers may hang things from its track only after this has run.
    self.multiplierBar = ButtonQuestMultiplierBar::Build(panel, BarWidth, kit::Frame);
    kit::Widget(self.multiplierBar.multiplierTrack).At(ui::Right, {-(BarWidth / 2 + 50), 20});
    return panel;
}

}  // namespace

Ref<ButtonQuestSuccessView> ButtonQuestSuccessView::Build(Node& parent) {
    // The box is 310 high for a panel of 250; moved down 30, the panel leaves the spare 60 at the
    // top for what rides above it.
    const kit::Widget box = kit::Box(parent, PanelSize + Vec2(0, 60), "ButtonQuestSuccessView");
    return AssembleOn<ButtonQuestSuccessView>(box, [&](ButtonQuestSuccessView& self, Node&) {
        const kit::Widget panel = BuildPanel(box, "questPanel", self);
        panel.At(0, -30);
        self.canvasGroup = box;
        // A needle's button rides above the marker.
        self.currentMultiplierButtonImage = kit::Icon(self.multiplierBar.multiplierTrack, "quest_token", 70)
                                                .Named("currentMultiplierButton")
                                                .At(ui::Left);
        // The button was added after the marker, so the marker is put last among its siblings
        // again.
        self.multiplierBar.currentMultiplierImage->node.SetAsLastSibling();
        box->SetActive(false);
    });
}

Ref<ButtonQuestFailView> ButtonQuestFailView::Build(Node& parent) {
    const kit::Widget box = kit::Box(parent, PanelSize + Vec2(0, 60), "ButtonQuestFailView");
    return AssembleOn<ButtonQuestFailView>(box, [&](ButtonQuestFailView& self, Node&) {
        BuildPanel(box, "questPanel", self).At(0, -30);
        self.canvasGroup = box;
        self.timerText = kit::TimerTag(box, {}, {280, 76}).At(ui::Top, {0, -20});
        box->SetActive(false);
    });
}

}  // namespace vintral
