/*
 * Assembles the node trees of the pass button, the locked button, their slot and the reward
 * flyout, and wires each created node into the component field that later code drives. Nothing
 * here reads a pass: captions and badge start empty and the bar starts at zero. The slot's Build
 * stores the two button builders as prefabs, and the spawner calls them later, whenever it fills
 * its container. Art fields go through ThemeArt, so that the controllers can put a theme's
 * pictures on the same nodes afterwards.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Particles.h"
#include "game/kit/Kit.h"
#include "game/pass/animation/BattlePassTokenImage.h"
#include "game/pass/animation/ProgressBarAnimator.h"
#include "game/pass/animation/RewardFlyoutAnimator.h"
#include "game/pass/animation/TokenAnimator.h"
#include "game/pass/button/BattlePassButtonSpawner.h"
#include "game/pass/button/BattlePassButtonUI.h"
#include "game/pass/button/BattlePassLockedButtonController.h"
#include "game/pass/button/TimerUpdater.h"
#include "game/pass/screen/PassThemeArt.h"

namespace vintral {
namespace {

constexpr float FaceSize = 170;
constexpr Vec2 SlotSize{200, 250};
// Full size for the token that sits on the button; the flying ones are scaled down from it.
constexpr float TokenSize = 104;
constexpr Vec2 BarSize{150, 30};

// The callback captures locals such as face by reference, so it must run before this function
// returns. Each optional part is handed over through a field that BattlePassButtonUI checks for
// null before use.
Ref<BattlePassButtonUI> BuildPassButton(Node& parent) {
    const kit::Widget face = kit::RoundButton(parent, "battlePassButton", {}, kit::Orange, FaceSize).At(0, 20);
    return AssembleOn<BattlePassButtonUI>(face, [&](BattlePassButtonUI& self, Node&) {
        self.backgroundImage = ThemeArt(face);
        const Ref<BattlePassTokenImage> token = BattlePassTokenImage::Build(face, TokenSize);
        kit::Widget(token).At(0, 14);
        // The button's icon is the token's own picture, and the same node is the landing point
        // that PlayAnimation passes to the flight.
        self.buttonIcon = ThemeArt(token->node);
        self._tokenImageTransform = token->node;

        const kit::Widget bar = kit::Box(face, BarSize, "bar").At(ui::Bottom, {0, -8});
        const kit::Widget track = kit::Plate(bar, BarSize, kit::Shade(kit::Orange, 0.3f), 15);
        self.labelBarBg = ThemeArt(track);
        const kit::Widget fill = kit::Group(bar, "fill");
        ui::Image& fillImage = fill->Add<ui::Image>();
        fillImage.color = kit::Reward;
        // Empty until Setup places the bar at the points last shown. The image is shared by the
        // theme field and the animator, so both act on one node.
        fillImage.fillAmount = 0;
        self.btnProgressFill = fillImage;
        auto& progress = face->Add<ProgressBarAnimator>();
        progress._fillImage = fillImage;
        self._progressAnimator = progress;

        const kit::Widget pill = kit::Pill(face, "", {}, MainMenuColumnButtonBase::CaptionPillSize)
                                     .Named("caption")
                                     .Marker()
                                     .At(ui::Bottom, {0, -12});
        self.timerBarBg = ThemeArt(pill);
        auto& timer = face->Add<TimerUpdater>();
        timer.timerText = pill;
        self._timerUpdater = timer;

        const kit::Widget glow = kit::Halo(face, 260).Named("claimGlow");
        // Built after the token, bar and caption, so it has to be moved to the front of the
        // sibling order explicitly.
        glow->SetAsFirstSibling();
        auto& badgeUpdater = face->Add<BadgeUpdater>();
        badgeUpdater.openLabelBar = glow;
        const kit::Widget badge = kit::Badge(face, "");
        badgeUpdater._root = badge;
        badgeUpdater._text = badge;
        self._badgeUpdater = badgeUpdater;

        // Two separate x2 signs: this tag follows the remaining double reward time, while the
        // hidden mark below belongs to the doubled flight and is switched off again by Setup.
        self.doubleRewardTagRoot = kit::Tag(face, "x2", kit::Neutral, {116, 68}).At(ui::TopLeft, {10, -10});
        const kit::Widget mark = kit::Label(face, "x2", 80).Outlined(kit::Neutral).Hidden();
        self.doubleX2Root = mark;
        self.doubleParticle = kit::Box(face, {0, 0}, "doubleBurst")->Add<ui::Particles>();

        const kit::Widget flight = kit::Box(face, {0, 0}, "tokens");
        auto& tokens = face->Add<TokenAnimator>();
        tokens._tokenContainer = flight;
        // Flying tokens are 104 * 0.6 = 62.4 units. The lambda captures nothing, so it can outlive
        // this builder.
        tokens._tokenPrefab = [](Node& parent) { return BattlePassTokenImage::Build(parent, TokenSize * 0.6f); };
        self._tokenAnimator = tokens;
    });
}

// Leaves the caption empty; SpawnLocked fills in the level and applies the theme right after
// building. It has no bar, timer, badge or token animator, so no landing flight can run on it.
Ref<BattlePassLockedButtonController> BuildLockedButton(Node& parent) {
    const kit::Widget face =
        kit::RoundButton(parent, "battlePassLockedButton", "lock", kit::Disabled, FaceSize).At(0, 20);
    return AssembleOn<BattlePassLockedButtonController>(face, [&](BattlePassLockedButtonController& self, Node&) {
        self.backgroundImage = ThemeArt(face);
        self.buttonIcon = ThemeArt(face["icon"]);
        self.lockedText = kit::Pill(face, "", {}, MainMenuColumnButtonBase::CaptionPillSize)
                              .Named("caption")
                              .Marker()
                              .At(ui::Bottom, {0, -12});
    });
}

}  // namespace

Ref<BattlePassButtonSpawner> BattlePassButtonSpawner::Build(Node& parent) {
    const kit::Widget slot = kit::Box(parent, SlotSize, "BattlePassButtons").At(ui::Left, {-400, 0});
    return AssembleOn<BattlePassButtonSpawner>(slot, [&](BattlePassButtonSpawner& self, Node&) {
        self.buttonContainer = kit::Group(slot, "buttons");
        self.toastFontSize = int(kit::CaptionSize);
        // Stored, not called: SpawnIfReady runs one of these for each button it needs, with
        // buttonContainer as the parent.
        self.passButtonPrefab = BuildPassButton;
        self.lockedPassButtonPrefab = BuildLockedButton;
    });
}

// Starts with a coin picture and an empty count, both reachable through the two fields for whoever
// shows a reward.
Ref<RewardFlyout> RewardFlyout::Build(Node& parent) {
    const kit::Widget box = kit::Box(parent, {200, 200}, "rewardFlyout");
    return AssembleOn<RewardFlyout>(box, [&](RewardFlyout& self, Node&) {
        self._iconImage = kit::Icon(box, "coin", 120).At(0, 30);
        self._countText = kit::Label(box, "", kit::CaptionSize).Outlined(kit::Frame).Size({200, 60}).At(0, -50);
    });
}

}  // namespace vintral
