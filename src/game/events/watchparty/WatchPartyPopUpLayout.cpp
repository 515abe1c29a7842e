/*
 * Builds the nodes of the popup, its step markers and the main button, and hands the parts that
 * change at run time to their components. The ladder box holds both the progress bar and the
 * markers, which are added later, one pair for each step, when the popup opens. Heights are fixed
 * here, while a marker's place along the bar is set by its Setup.
 */
#include "engine/ui/Effects.h"
#include "engine/ui/Text.h"
#include "game/events/watchparty/WatchPartyMainButtonController.h"
#include "game/events/watchparty/WatchPartyPopUp.h"
#include "game/kit/Kit.h"

namespace vintral {
namespace {

/// The bar's ends leave room for half a tag inside the well.
constexpr float LadderWidth = kit::PopupInnerWidth - 80;
/// Three goods piled over a tag.
constexpr float LadderHeight = 580;
constexpr float BarHeight = 44;
/// The bar runs along the ladder's foot, and each step's tag sits on it.
constexpr float BarY = -LadderHeight / 2 + 60;
// Nearly twice the bar's height, so a tag stands out 21 above and 21 below it.
constexpr float TagSize = 86;
// BarY is -230 from the ladder's centre, so the goods start at -110. The third of a pile, 300
// higher, stands at 190, which leaves 100 up to the ladder's top edge at 290.
constexpr float CaseBottom = BarY + 120;

}  // namespace

Ref<WatchPartyStepTag> WatchPartyStepTag::Build(Node& parent) {
    // The zero is only a starting value: Setup moves the tag along the bar and keeps the height
    // given here.
    const kit::Widget tag = kit::Disc(parent, TagSize, kit::Paper).Named("stepTag").At(0, BarY);
    return AssembleOn<WatchPartyStepTag>(tag, [&](WatchPartyStepTag& self, Node&) {
        self.adToWatchText = kit::Label(tag, {}, 44).Size(Vec2(TagSize));
        self.tickImage = kit::Icon(tag, "check", TagSize * 0.9f).Hidden();
    });
}

Ref<WatchPartyStepRewardCase> WatchPartyStepRewardCase::Build(Node& parent) {
    const kit::Widget rewardCase =
        kit::Box(parent, Vec2(WatchPartyStepRewardCase::GoodSize), "rewardCase").At(0, CaseBottom);
    // The box is left empty on purpose of its claim animation, which copies every child: the goods
    // added by Setup must be the only ones.
    return AssembleOn<WatchPartyStepRewardCase>(rewardCase, [](WatchPartyStepRewardCase&, Node&) {});
}

Ref<WatchPartyPopUp> WatchPartyPopUp::Build(Node& parent) {
    return Assemble<WatchPartyPopUp>(parent, "WatchPartyPopUp", [](WatchPartyPopUp& self, Node& root) {
        const kit::Popup popup(root, "Watch Party", {.ribbon = kit::Accent});
        popup.Exit().OnClick(self, &WatchPartyPopUp::Close);
        const kit::Widget picture = kit::Box(popup, {kit::PopupInnerWidth, 230}, "picture");
        kit::Rays(picture, 300);
        kit::Icon(picture, "video", 190);
        self.timerText = kit::TimerTag(popup, {}, {300, 80});
        // Kept as well as shown, because UpdateCompletionState needs it to replace the
        // congratulations later.
        self._descriptionDefault = "Watch videos to climb the steps and win their rewards!";
        self.descriptionText =
            kit::Label(popup, self._descriptionDefault, 44).Size({kit::PopupInnerWidth, 150}).Named("description");

        const kit::Widget well = kit::Well(popup, {kit::PopupInnerWidth + 40, LadderHeight + 40}, kit::Linen);
        const kit::Widget ladder = kit::Box(well, {LadderWidth, LadderHeight}, "rewardSteps");
        // The bar and the markers share this box, so a marker's share of the parent's width is
        // also its share of the bar's length.
        self.rewardStepsContainer = ladder;
        self.progressSlider = kit::ProgressBar(ladder, {LadderWidth, BarHeight}).At(0, BarY);

        kit::Space(popup, 10);
        const kit::Widget watch = kit::Button(popup, "watchAdButton", "Watch", kit::Go, {420, 140}).GreyWhenLocked();
        kit::Icon(watch, "video", 70).At(ui::Left, {40, 0});
        watch.OnClick(self, &WatchPartyPopUp::OnWatchAdClicked);
        self.watchAdButton = watch;
        kit::Space(popup, 20);
        self.Wire(popup);
    });
}

Ref<WatchPartyMainButtonController> WatchPartyMainButtonController::Build(Node& parent) {
    const kit::Widget face = BuildFace(parent, "watchPartyButton", "video", {}, kit::Accent);
    return AssembleOn<WatchPartyMainButtonController>(face, [&](WatchPartyMainButtonController& self, Node&) {
        face.OnClick(self, &WatchPartyMainButtonController::OpenPopUp);
        self.icon = face["icon"];
        self.shine = self.icon->Add<ui::Shine>();
        self.shine->loop = false;
        self.timerText = face["caption"];
        // Built under the popup layer rather than under the button, so the popup is not a child of
        // the button's node.
        self.watchPartyPopUp = WatchPartyPopUp::Build(kit::LayerRoot(kit::Layer::Popups));
    });
}

}  // namespace vintral
