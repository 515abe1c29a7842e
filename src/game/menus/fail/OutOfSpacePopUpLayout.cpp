/*
 * Builds the popup's nodes and connects their buttons to its handlers. Build lays out three
 * panels, the rescue cards and the bars in one group whose alpha fades while the screen is held,
 * with the dimming outside it. AddOffer runs once for each panel and collects its buttons and
 * price texts in lists, so that the popup's logic can switch, price and color them together. The
 * panels start hidden and without a price until the popup opens. ApplyDifficultyLook later
 * recolors what was built here.
 */
#include "engine/ui/Particles.h"
#include "engine/ui/PointerArea.h"
#include "game/kit/Kit.h"
#include "game/levels/lives/LifeBar.h"
#include "game/menus/difficulty/Difficulty.h"
#include "game/menus/effects/LifePulses.h"
#include "game/menus/fail/OutOfSpacePopUp.h"
#include "game/menus/fail/RescueCardSlider.h"
#include "game/menus/fail/StakesView.h"
#include "game/menus/targets/TargetRegistryComponent.h"
#include "game/menus/widgets/ButtonSound.h"
#include "game/menus/widgets/CoinBar.h"
#include "game/popups/framework/PopUpVideo.h"

namespace vintral {
namespace {

constexpr float HeaderLift = 35.2f;
/// The number's effect moves along a line this far below the middle of its parent.
constexpr float EffectLineDrop = 232;
constexpr Vec2 RescueCardPageSize{kit::PopupWidth, 520};

/// The coins and lives that the offer is about, over the dimming.
void AddBars(Node& parent) {
    constexpr float BarY = -110;
    CoinBar::BuildInLevelCorner(parent, TargetRegistryEnvironmentType::OutOfSpace)->ShowAtOnce();
    const Ref<LifeBar> lives = LifeBar::Build(parent);
    // The bar is for display: it takes no clicks, and with its input unblocked a press goes
    // through to what lies behind it.
    lives->interactable = false;
    const Ref<ui::CanvasGroup> lifeBarCanvasGroup = kit::Widget(lives).At(ui::TopRight, {-170, BarY});
    lifeBarCanvasGroup->blocksInput = false;
}

}  // namespace

Ref<OutOfSpacePopUp> OutOfSpacePopUp::Build(Node& parent) {
    return Assemble<OutOfSpacePopUp>(parent, "OutOfSpacePopUp", [](OutOfSpacePopUp& self, Node& root) {
        const kit::Widget dim = kit::Dim(root);
        const kit::Widget content = kit::Group(root, "content");
        // The dimming is not in this group, because FadeToSeeTheBoard fades the two to different
        // alphas.
        const kit::Widget panels = kit::Group(content, "panels").Into(self.holdToSeeCanvasGroup);
        self.AddHoldToSee(dim, panels);
        AddBars(panels);
        AddDefaultTarget(kit::Box(panels, {}, "target"), TargetRegistryEnvironmentType::OutOfSpace);

        // Closing this panel leads on to one of the two last panels; closing either of those
        // counts as giving up.
        self.outOfSpacePanel = self.AddPanel(panels, "outOfSpacePanel", "Out of Space", &OutOfSpacePopUp::ExitPressed);
        Node& offer = *self.outOfSpacePanel.node;
        self.video = PopUpVideo::Build(offer, {kit::PopupInnerWidth, 560}, "out_of_space_1");
        self.AddDescription(offer);
        self.AddOffer(offer);
        // The slider has the same parent as the panels and the hold text, so Reveal and Bottom can
        // reckon with their positions directly.
        self.rescueCards = RescueCardSlider::Build(panels, RescueCardHost::OutOfSpace, RescueCardPageSize);

        self.areYouSurePanel =
            self.AddPanel(panels, "areYouSurePanel", "Are You Sure?", &OutOfSpacePopUp::GiveUpPressed);
        StakesView::BuildLifeOnly(*self.areYouSurePanel.node).Add<LifeIconPulse>();
        self.AddGiveUp(*self.areYouSurePanel.node);

        self.lifeAndCWPanel = self.AddPanel(panels, "lifeAndCWPanel", "Are You Sure?", &OutOfSpacePopUp::GiveUpPressed);
        // Kept in a member because its content depends on the stakes at the moment the panel is
        // shown; the life view above needs no such update.
        self.stakesView = StakesView::Build(*self.lifeAndCWPanel.node, StakesView::LifeAtStake::Lost);
        self.AddGiveUp(*self.lifeAndCWPanel.node);

        self.Wire(dim, content);
    });
}

// The member pointer decides what the dialog's exit does, which lets one builder serve all three
// panels.
OutOfSpacePopUp::Panel OutOfSpacePopUp::AddPanel(Node& parent, std::string name, std::string title,
                                                 void (OutOfSpacePopUp::*onExit)()) {
    const kit::Dialog dialog(parent, std::move(title));
    dialog.Exit().OnClick(*this, onExit);
    // The ribbon and the header text come from the same title widget, held once as a node and once
    // as its text.
    Panel panel{.node = dialog.Named(std::move(name)).Hidden(), .ribbon = dialog.Title(), .headerText = dialog.Title()};
    // Stays hidden unless ApplyDifficultyLook fills it for a level with a difficulty above 0.
    panel.difficultyText = kit::Label(dialog.Title(), {}, 50).At(0, -50).Hidden();
    return panel;
}

void OutOfSpacePopUp::AddDescription(Node& panel) {
    const kit::Widget line = kit::Box(panel, {kit::PopupInnerWidth, 76}, "description");
    // The wording matches the starting count of 1, for which no effect runs.
    descText = kit::Label(line, "Clear 1 space and keep playing").Fill();
    // TargetSlotEffect places the number at -232 inside this box, which cancels the offset; the
    // two values must change together.
    const kit::Widget effect = kit::Box(line, {}, "targetSlotEffect").At(0, EffectLineDrop);
    const kit::Widget number = kit::Label(effect).Size({120, 76}).Colored(kit::Danger).Hidden();
    targetSlotEffectTxt = number;

    ui::ParticleStyle sparkles = ui::ParticleStyle::Burst(Sprite::Named("sparkle"), 10);
    sparkles.colors = {kit::Reward, kit::Accent};
    sparkles.size = {20, 36};
    sparkles.speed = {140, 260};
    // As a child of the number, the burst follows it along its way and needs the number's node to
    // be active.
    particleImage = kit::Box(number, {}, "particleImage")->Add<ui::Particles>(sparkles);
}

// Called three times, twice through AddGiveUp, so the popup ends up with three buttons of each
// kind and six price texts. The price of 0 is a placeholder that RaisePrice fills in at opening.
void OutOfSpacePopUp::AddOffer(Node& panel) {
    const kit::Widget buttons = kit::Row(panel, 20).Height(kit::LargeButton.y);
    const auto addPriceButton = [&](std::string caption, Vec2 size) {
        const kit::Widget button = kit::PriceButton(buttons, "keepPlayingButton", std::move(caption), 0, kit::Go, size);
        priceTxts.push_back(button["price"]);
        return button.OnClick(*this, &OutOfSpacePopUp::PlayPressed);
    };
    // The wide button stands alone when no advert can be watched; otherwise the two half buttons
    // share the row. SetWatchAdAvailable picks which of them show.
    keepPlayingSoloButtons.push_back(addPriceButton("Play On", {700, kit::LargeButton.y}).Shining());
    keepPlayingDualButtons.push_back(addPriceButton({}, kit::HalfButton));
    watchAdButtons.push_back(
        kit::IconTextButton(buttons, "watchAdButton", "video", "Free", kit::Neutral, kit::HalfButton)
            .OnClick(*this, &OutOfSpacePopUp::WatchAdPressed));
}

void OutOfSpacePopUp::AddGiveUp(Node& panel) {
    AddOffer(panel);
    kit::Button(panel, "giveUpButton", "Give Up", kit::Linen, {400, 124})
        .OnClick(*this, &OutOfSpacePopUp::GiveUpPressed);
}

void OutOfSpacePopUp::AddHoldToSee(Node& dim, Node& parent) {
    // The height equals HoldTextY, to which LowerPanels and the reset bring the text back.
    holdToSeeTxt = kit::Label(parent, "Hold to see the board").Named("holdToSeeTxt").At(0, -900);
    dim.Add<ButtonSound>();
    // The whole dimming listens, so holding it anywhere shows the board and letting go brings the
    // panels back.
    auto& area = dim.Add<ui::PointerArea>();
    area.onPress.Subscribe(this, &OutOfSpacePopUp::OnDown);
    area.onRelease.Subscribe(this, &OutOfSpacePopUp::OnUp);
}

// Runs at most once per popup, for a difficulty above 0.
void OutOfSpacePopUp::ApplyDifficultyLook(int difficulty) {
    const DifficultyLook& look = DifficultyLook::Of(difficulty);
    for (const Panel& panel : {outOfSpacePanel, areYouSurePanel, lifeAndCWPanel}) {
        kit::Recolor(panel.node, look.color);
        kit::Widget(panel.ribbon).Colored(look.color).Height(230).At(ui::Top, {0, 10});
        // The title moves up to make room for the difficulty's name under it.
        panel.headerText->Transform().SetAnchoredY(HeaderLift);
        panel.difficultyText->SetText(difficulty == HardestDifficulty ? "Extremely Hard" : look.name)
            .node.SetActive(true);
        panel.difficultyText->color = kit::Reward.Lighter(0.3f);
    }
    // Just this panel's title is made a little smaller; the other two keep their size.
    outOfSpacePanel.headerText->node.SetLocalScale(0.92046f);
    // The lists hold the buttons of all three panels, so one pass recolors every offer. The Give
    // Up buttons are not in them and keep their color.
    for (const auto& buttons : {keepPlayingSoloButtons, keepPlayingDualButtons, watchAdButtons}) {
        for (const auto& button : buttons) kit::Recolor(button, look.buttonColor);
    }
}

}  // namespace vintral
