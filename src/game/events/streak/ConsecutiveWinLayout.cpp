/*
 * Builds in code the node trees behind the streak's screens: the bar, the home screen's shelf, the
 * fail screen's panel, the introducing popup and its rules. Each Build creates the widgets and
 * stores the ones that change later in the component's fields, and the controllers work through
 * those fields alone. The shelf and the fail panel share the same bar, and the shelf's Build also
 * makes the popup, which in turn makes the rules panel.
 */
#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Particles.h"
#include "game/events/streak/ConsecutiveWinBar.h"
#include "game/events/streak/ConsecutiveWinFailUIController.h"
#include "game/events/streak/ConsecutiveWinInfoPanel.h"
#include "game/events/streak/ConsecutiveWinMainMenuUIController.h"
#include "game/events/streak/ConsecutiveWinPopup.h"
#include "game/events/streak/ProgressBarStage.h"
#include "game/kit/Kit.h"
#include "game/kit/OverlayMark.h"
#include "game/kit/RulesPanel.h"
#include "game/menus/home/WinStreakRoom.h"

namespace vintral {
namespace {

// Used as a divisor less one for the gaps between stages, so it has to be at least 2.
constexpr int Stages = 5;
constexpr float StageSize = 84;
constexpr float BarThickness = 40;
constexpr float BarY = -70;
constexpr float IconSize = 112;
constexpr float IconY = 30;
constexpr float ShelfBarWidth = 720;
constexpr Vec2 FailPanelSize{900, 270};
constexpr float FailPanelY = -640;
constexpr float StarSize = 120;

// Takes both count and speed from the caller, so a small burst on a stage and a large one on the
// shelf share one sprite and style.
ui::ParticleStyle Sparkles(int count, Vec2 speed) {
    ui::ParticleStyle style = ui::ParticleStyle::Burst(Sprite::Named("sparkle"), count);
    style.speed = speed;
    return style;
}

/// A reward's greeting: it jumps up and settles.
Tween Greet(Node& icon) {
    // Ends at scale 1, so a reward can be greeted again without growing.
    return tween::Sequence(icon)
        .Append(tween::Scale(icon, 1.35f, 0.16f).Eased(Ease::OutQuad))
        .Append(tween::Scale(icon, 1, 0.3f).Eased(Ease::OutBack));
}

/// The star comes out of nowhere: its alpha rises from 0 as it swells and settles.
Tween SpawnStar(Node& star) {
    // The fade starts from whatever alpha the group has, so the caller sets it to 0 beforehand.
    // The scale is set here instead. The two parts last 0.2 and 0.12 seconds, and
    // PlayStarAnimation waits the same 0.32 before it lets the particles go.
    const Ref<ui::CanvasGroup> group = star.Get<ui::CanvasGroup>();
    star.SetLocalScale(0.2f);
    return tween::Sequence(star)
        .Append(tween::Fade(group, 1, 0.2f).Eased(Ease::Linear))
        .Join(tween::Scale(star, 1.3f, 0.2f).Eased(Ease::OutQuad))
        .Append(tween::Scale(star, 1, 0.12f).Eased(Ease::InOutSine));
}

// The icon is built with the unlocked sprite, and both sprites go into the data so that the look
// can be switched later without another lookup.
RewardIconData BuildRewardIcon(const kit::Widget& parent, float x) {
    const kit::Widget icon = kit::Icon(parent, "magic_needle", IconSize).At(x, IconY);
    RewardIconData data;
    data.iconImage = icon;
    data.lockedSprite = Sprite::Named("magic_needle_locked");
    data.unlockedSprite = Sprite::Named("magic_needle");
    data.unlockAnimationName = ConsecutiveWinBar::RewardUnlockState;
    data.amountText = kit::Label(icon, "x1", 40).Outlined(kit::Ink).Size({IconSize, 50}).At(ui::Bottom, {22, 6});
    // The state is defined under the same constant that went into unlockAnimationName, which is
    // the name HighlightReward plays.
    icon->Add<Animator>().Define(ConsecutiveWinBar::RewardUnlockState, [](Node& node) { return Greet(node); });
    return data;
}

Ref<ProgressBarStage> BuildStage(const kit::Widget& parent, float x) {
    // The root carries the stage component and gives its parts a common centre, so placing the
    // root places the discs, tick, number and burst together.
    const kit::Widget root = kit::Box(parent, Vec2(StageSize), "stage").At(x, BarY);
    ProgressBarStage& stage = root->Add<ProgressBarStage>();
    stage.inactiveImage = kit::Disc(root, StageSize, kit::Paper);
    // The active disc and the tick start hidden, so a new stage looks unreached until its state is
    // set.
    stage.activeImage = kit::Disc(root, StageSize, kit::Go).Hidden();
    stage.tickImage = kit::Icon(root, "check", StageSize * 0.7f).Hidden();
    stage.stageText = kit::Label(root, "1", 46).Colored(kit::Ink).Size(Vec2(StageSize));
    stage.activeTextMaterial = colors::White;
    stage.inactiveTextMaterial = kit::Ink;
    stage.stageParticle = kit::Box(root, {0, 0}, "burst")->Add<ui::Particles>(Sparkles(12, {300, 650}));
    return stage;
}

}  // namespace

// Meant to run once for a bar: stages are appended, so a second call would leave ten of them in
// the list.
void ConsecutiveWinBar::Build(Node& parentNode, float width) {
    const kit::Widget parent(parentNode);
    const kit::Widget bar = kit::ProgressBar(parent, {width, BarThickness}, kit::Reward).At(0, BarY);
    progressBarFill = bar;
    // Five stages have four gaps between them. A width of 720 gives a step of 180 and puts the
    // stages at -360, -180, 0, 180 and 360.
    const float step = width / (Stages - 1);
    for (int i = 0; i < Stages; ++i) stages.push_back(BuildStage(parent, -width / 2 + step * i));
    // The three rewards stand over the first, third and fifth stages, at -360, 0 and 360 for the
    // same width.
    reward1 = BuildRewardIcon(parent, -width / 2);
    reward3 = BuildRewardIcon(parent, 0);
    reward5 = BuildRewardIcon(parent, width / 2);
}

Ref<ConsecutiveWinMainMenuUIController> ConsecutiveWinMainMenuUIController::Build(Node& parent) {
    const kit::Widget room = kit::Group(parent, "consecutiveWin").Fill({0, 0, 0, -WinStreakShelfSunk});
    return AssembleOn<ConsecutiveWinMainMenuUIController>(room, [&](ConsecutiveWinMainMenuUIController& self, Node&) {
        // The shelf starts at its closed height, out of sight, and waits there for Open to slide
        // it up.
        const kit::Widget shelf = kit::Box(room, WinStreakShelfSize, "shelf").At(ui::Bottom, {0, self.closedYValue});
        self.rectTransform = shelf;
        // Where the Play button leaves room for it, with and without the difficulty's tag.
        self.normalYValue = WinStreakShelfY;
        // The heights, the jump power and the star's position set here replace the header's
        // defaults; closedYValue and starJumpDuration keep theirs.
        self.hardYValue = WinStreakShelfHardY;
        self.starJumpPower = 80;
        kit::Panel(shelf, WinStreakShelfSize)
            .AsButton("consecutiveWinShelf")
            .OnClick(self, &ConsecutiveWinMainMenuUIController::OnProgressBarClicked);
        kit::Tag(shelf, "Vizeva'd Uder", kit::Accent, {340, 64}).At(ui::Top);
        self.bar.Build(shelf, ShelfBarWidth);
        self.shelfParticle = kit::Box(shelf, {0, 0}, "burst")->Add<ui::Particles>(Sparkles(22, {600, 1300}));

        const kit::Widget star = kit::Icon(shelf, "star", StarSize).Named("star").Hidden();
        self.starImage = star;
        // InitUI and PlayStarAnimation set this group's alpha to 0, and SpawnStar raises it again
        // through the group it finds on the star's node.
        self._starImageCanvasGroup = star;
        self._starImageAnimator = star->Add<Animator>();
        // The name has to match StarSpawnState in the controller, which plays the state by that
        // text.
        self._starImageAnimator->Define("StarSpawnAnimation", [](Node& node) { return SpawnStar(node); });
        self.starSpawnPosition = {-300, 330};
        self.starParticle = kit::Box(shelf, {0, 0}, "starBurst")->Add<ui::Particles>(Sparkles(14, {350, 800}));
        // The popup hangs under the popups' layer and not under the shelf, so it neither slides
        // nor disappears with it.
        self.consecutiveWinPopup = ConsecutiveWinPopup::Build(kit::LayerRoot(kit::Layer::Popups));
    });
}

Ref<ConsecutiveWinFailUIController> ConsecutiveWinFailUIController::Build(Node& parent) {
    const kit::Widget root = kit::Group(parent, "ConsecutiveWinFailUIController");
    return AssembleOn<ConsecutiveWinFailUIController>(root, [&](ConsecutiveWinFailUIController& self, Node&) {
        const kit::Widget panel = kit::Box(root, FailPanelSize, "panel").At(0, FailPanelY);
        // The bar and the tag are built inside this panel, so one alpha fades them together.
        self.panel = panel;
        kit::Panel(panel, FailPanelSize);
        kit::Tag(panel, "Vizeva'd Uder", kit::Danger, {340, 64}).At(ui::Top);
        self.bar.Build(panel, ShelfBarWidth);
    });
}

Ref<ConsecutiveWinPopup> ConsecutiveWinPopup::Build(Node& parent) {
    return Assemble<ConsecutiveWinPopup>(parent, "ConsecutiveWinPopup", [](ConsecutiveWinPopup& self, Node& root) {
        const kit::Popup popup(root, "Vizeva'd Uder");
        popup.Exit().OnClick(self, &ConsecutiveWinPopup::ExitBtnPressed);

        const kit::Widget stage = kit::Well(popup, {kit::PopupInnerWidth, 420}, kit::Frame).Clipped();
        kit::Rays(stage, 800);
        kit::Halo(stage, 460, colors::White).Alpha(0.6f);
        kit::Icon(stage, "magic_needle", 300).Shining();
        kit::RoundButton(stage, "infoButton", "info", kit::Neutral, 112)
            .At(ui::TopLeft, {74, -74})
            .OnClick(self, &ConsecutiveWinPopup::InfoBtnPressed);

        kit::Label(popup, "Win levels in a row to start each level with Magic Needles!")
            .Size({kit::PopupInnerWidth, 150});
        const kit::Widget tiers = kit::Row(popup, 30);
        // Both lists grow by one entry a turn, so the same index in each means the same tile.
        for (int i = 0; i < 3; ++i) {
            const kit::Widget tier = kit::Tile(tiers, {240, 270});
            self.tierWinsTexts.push_back(kit::Label(tier, "1 Win", 44).At(ui::Top, {0, -44}));
            const kit::Widget needle = kit::Icon(tier, "magic_needle", 130).At(0, -20);
            self.tierNeedlesTexts.push_back(
                kit::Label(needle, "x1", 48).Outlined(kit::Ink).Size({130, 60}).At(ui::Bottom, {30, 0}));
        }
        kit::Space(popup);
        kit::Button(popup, "continueButton", "Continue").OnClick(self, &ConsecutiveWinPopup::ContinueBtnPressed);

        // The rules get a layer other than the popup's own, as they open while the popup may still
        // be up.
        self.consecutiveWinInfoPanel = ConsecutiveWinInfoPanel::Build(kit::LayerRoot(kit::Layer::Rewards));
        self.consecutiveWinInfoPanel->node.Add<kit::OverlayMark>("closeButton");
        self.Wire(popup);
    });
}

Ref<ConsecutiveWinInfoPanel> ConsecutiveWinInfoPanel::Build(Node& parent) {
    // Static storage lets the lambda below use the rows without capturing them.
    static constexpr kit::Rule Rules[] = {
        {"star", "Win levels in a row to grow your streak", kit::Frame},
        {"magic_needle", "Every level starts with the Magic Needles of your streak", kit::Neutral},
        {"heart_broken", "Lose a level and the streak starts again!", kit::Accent},
    };
    // Built hidden; Open switches it on.
    const kit::Widget screen = kit::Group(parent, "ConsecutiveWinInfoPanel").Hidden();
    // The builder fills _animators, the list that Open later hands to PopIn. Rows 300 high at a
    // step of 440 leave 140 between them.
    return AssembleOn<ConsecutiveWinInfoPanel>(screen, [](ConsecutiveWinInfoPanel& self, Node& root) {
        // Three rules fill the page with larger rows than the others' four.
        self.closeButton =
            kit::RulesPanel(root, "Vizeva'd Uder", Rules, self._animators,
                            {.top = 500, .step = 440, .size = {960, 300}, .iconSize = 180, .wordsHeight = 220})
                .closeButton.OnClick(self, &ConsecutiveWinInfoPanel::Hide);
    });
}

}  // namespace vintral
