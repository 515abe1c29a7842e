/*
 * Builds the win screen's widget tree once, with everything hidden, faded out or scaled to zero
 * until the level is won. Build makes the skip area, the backdrop, the panel and the coin bar; the
 * panel holds a column of headline, prize and events, then the confetti and the buttons. The
 * builders fill the members that the rest of the class animates, and some steps use what earlier
 * ones made, so their order matters.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Particles.h"
#include "game/economy/rewards/CoinSpawner.h"
#include "game/kit/Kit.h"
#include "game/levels/outcome/CompletedManager.h"
#include "game/menus/effects/ShinyCoin.h"
#include "game/menus/widgets/CoinBar.h"
#include "game/menus/widgets/HQText.h"

namespace vintral {
namespace {

constexpr float ColumnWidth = 1040;
constexpr float HeadlineHeight = 400;
/// At full size. The layouts that show events shrink it.
constexpr float PrizeHeight = 1000;
constexpr Vec2 TrophyPlace{0, 130};

// Returns the widget's canvas group at alpha 0. Each section gets its own, so the sections can be
// faded in one after another.
Ref<ui::CanvasGroup> Faded(kit::Widget widget) {
    const Ref<ui::CanvasGroup> group = widget;
    group->alpha = 0;
    return group;
}

/// Two cannons in the bottom corners, and a lasting drizzle from above.
kit::Widget Confetti(Node& parent) {
    const kit::Widget confetti = kit::Group(parent, "confetti").Hidden();
    for (const float side : {-1.0f, 1.0f}) {
        ui::ParticleStyle shot = ui::ParticleStyle::Confetti(70);
        // Tilts each cannon towards the middle, 90 being straight up. The left one (side -1) fires
        // between 59 and 87, leaning right; the right one between 93 and 121, leaning left.
        shot.direction = Vec2(-14, 14) + 90.0f + side * 17;
        shot.speed = {1800, 5600};
        kit::Box(confetti, {}).At(side * 600, -900)->Add<ui::Particles>(shot, true);
    }
    ui::ParticleStyle drizzle = ui::ParticleStyle::Confetti(0);
    drizzle.rate = 9;
    drizzle.life = {3, 5};
    drizzle.speed = {0, 200};
    // The lower half of the circle, so the pieces only ever start out sideways or downwards.
    drizzle.direction = {180, 360};
    drizzle.gravity = 800;
    drizzle.fromWholeRect = true;
    kit::Box(confetti, {}).Dock(ui::Top, 1)->Add<ui::Particles>(drizzle, true);
    return confetti;
}

}  // namespace

Ref<CompletedManager> CompletedManager::Build(Node& parent) {
    return Assemble<CompletedManager>(parent, "CompletedManager", [](CompletedManager& self, Node& root) {
        // Each pair is the column's y position and the prize's height. Panels below the prize
        // raise the column and shrink the prize: the button quest alone frees 1000 - 800 = 200
        // units, the knitting race alone 240, and both together 460.
        self.buttonQuestAndKnittingRaceHidden = {950, PrizeHeight};
        self.onlyButtonQuestShown = {1040, 800};
        self.onlyKnittingRaceShown = {1040, 760};
        self.buttonQuestAndKnittingRaceShown = {1080, 540};

        self.BuildTapToSkip(root);
        self.blackScreen = kit::Dim(root, 0).Hidden();
        const kit::Widget panel = kit::Group(root, "panel").Hidden();
        self.panelCanvasGroup = Faded(panel);
        self.BuildColumn(panel);
        self.confetti = Confetti(panel);
        self.BuildButtons(panel);
        // A child of the root, not of the panel, so the panel's fade and hiding leave it alone.
        self.coinBar = CoinBar::BuildInLevelCorner(root, {});
        // Joins two parts built separately: the spawner is made inside BuildColumn, through
        // BuildPrize, and the bar in the line above, so this has to come after both.
        self.coinSpawner->targetPoint = self.coinBar->coinIcon;
    });
}

void CompletedManager::BuildColumn(Node& parent) {
    // With the pivot at the top, the column grows downwards and panels added to the events leave
    // the headline in place. Down to the events it takes 400 + 1000 + 32 = 1432 units with the
    // prize at full size, and 972 with both panels shown.
    const kit::Widget column = kit::Column(parent, 0).Pivot(ui::Top).Into(verticalLayoutGroupRectTransform);

    const kit::Widget headline = kit::Box(column, {ColumnWidth, HeadlineHeight}, "wellDone");
    wellDoneCanvasGroup = Faded(headline);
    levelText = kit::Ribbon(headline, {}, kit::Frame, {440, 124}).At(0, 130);
    wellDoneText = HQText::Build(headline, "Well Done!", 190, kit::Accent);
    kit::Widget(wellDoneText).At(0, -70);

    BuildPrize(kit::Box(column, {ColumnWidth, PrizeHeight}, "inside").Into(insideCanvasGroupRectTransform));
    kit::Space(column, 32);
    buttonQuestsCanvasGroup = Faded(kit::Column(column).Named("events"));
}

void CompletedManager::BuildPrize(Node& parent) {
    // The prize keeps its own box inside the column's slot, so the slot's height and the prize can
    // be changed separately.
    const kit::Widget box = kit::Box(parent, {ColumnWidth, PrizeHeight}, "prize").Into(prize);

    const kit::Widget award = kit::Box(box, Vec2(760), "trophy").At(ui::Center, TrophyPlace).Scaled(0).Into(trophy);
    kit::Rays(award, 1180);
    kit::Halo(award, 1000);
    kit::Icon(award, "knitted_trophy", 740).Turned(3);
    ui::ParticleStyle twinkle = ui::ParticleStyle::Twinkle(Sprite::Named("sparkle"));
    kit::Group(award)->Add<ui::Particles>(twinkle, true);

    const kit::Widget earning = kit::Felt(box, {440, 180}).At(ui::Bottom, {20, 110}).Rounded(76);
    insideCanvasGroup = Faded(earning);
    earningText = kit::Label(earning, {}, 116).Fill({150, 0, 40, 0});
    const kit::Widget coin = kit::Icon(earning, "coin", 220).At(ui::Left, {36, 0});
    ShinyCoin::AddTo(coin);
    // A box without size on the coin icon, so the flying coins start from the coin itself.
    coinSpawnerRectTransform = kit::Box(coin, {}, "coinSpawner");
    coinSpawner = CoinSpawner::Build(coinSpawnerRectTransform->node);
}

void CompletedManager::BuildButtons(Node& parent) {
    constexpr Vec2 Size{680, 200};
    const kit::Widget buttons = kit::Group(parent, "buttons");
    buttonsCanvasGroup = Faded(buttons);

    // The two buttons stand 250 apart and are 200 high, which leaves a gap of 50 between them.
    const kit::Widget doubler = kit::Felt(buttons, Size, kit::Neutral).AsButton("rwBtn").At(0, -680).Into(rwBtn);
    doubler.OnClick(*this, &CompletedManager::RwPressed).Shining();
    const kit::Widget face = kit::Row(doubler, 16);
    kit::Icon(face, "video", 112);
    kit::Label(face, "Claim", 80);
    kit::Icon(face, "coin", 92);
    rwEarningText = kit::Label(face, {}, 80);
    kit::Tag(doubler, "x2", kit::Accent, {130, 88}).At(ui::TopRight, {-40, -6}).Turned(-10);

    continueButton = kit::Button(buttons, "continueButton", "Continue", kit::Go, Size)
                         .At(0, -930)
                         .OnClick(*this, &CompletedManager::ContinuePressed);
    // Alpha 0 hides the buttons but does not by itself stop taps, so they are switched off as
    // well. Both must exist by now.
    SetButtonsInteractable(false);
}

/// It lies over the tray, which is empty by then.
void CompletedManager::BuildTapToSkip(Node& parent) {
    // Hangs from the root because it is needed while the win panel is still hidden. It covers y
    // from -1020 to -220, and OpenTapToSkipInvoke both activates it and fades it in.
    const kit::Widget area = kit::Box(parent, {1900, 800}, "tapToSkip").At(0, -620).Hidden();
    tapToSkipCanvasGroup = Faded(area);
    kit::TapArea(area, "tapToSkipButton").OnClick(*this, &CompletedManager::TapToSkip);
    kit::Title(area, "Tap to Skip", 80);
}

}  // namespace vintral
