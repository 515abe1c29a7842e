/*
 * Builds the node tree of the race's path view and hands its parts to the view's fields, which the
 * replay and the crowd code then work on. Parts are mostly added from back to front, because the
 * order of siblings decides what covers what; a few are moved afterwards. The path section also
 * sets up the containers, anchors and index order that the avatars depend on when they stand, jump
 * and land. The view's root starts hidden, while the offer popup and the info panel are built on a
 * separate layer.
 */
#include "engine/ui/Particles.h"
#include "game/economy/rewards/CoinSpawner.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Kit.h"
#include "game/menus/widgets/CoinBar.h"
#include "game/races/common/RaceInfoPanel.h"
#include "game/races/common/SineWaveAnimator.h"
#include "game/races/sky/SkyRaceAvatarIcon.h"
#include "game/races/sky/SkyRaceDoubleRewardPopup.h"
#include "game/races/sky/SkyRaceRunView.h"
#include "game/races/sky/SkyRaceStepAnchor.h"

namespace vintral {
namespace {

constexpr auto Sky = Color::Hex(0x9fd8ff);
constexpr float StartY = -880;
constexpr float FinishY = 360;
constexpr float Swing = 190;
// Added to StartY before the steps are laid out, so they are spread from -780 up to FinishY.
constexpr float StartCrowdRoom = 100;
constexpr Vec2 PlatformSize{300, 92};
constexpr Vec2 ContainerSize{400, 40};
constexpr Vec2 EndSize{460, 120};

ui::ParticleStyle Sparkles() {
    return ui::ParticleStyle::Burst(Sprite::Named("sparkle"), 10);
}

// Puts the particles on a child node of their own under the target. The replay plays them when a
// counter or the prize has changed.
Ref<ui::Particles> SparklesOn(const kit::Widget& target) {
    return &kit::Group(target, "sparkles")->Add<ui::Particles>(Sparkles(), false);
}

/// Where the crowd stands on a platform, the start or the finish.
void Anchor(const kit::Widget& container, float playerY) {
    // Sets the player's height alone; the column and row spacing stay at the anchor's own
    // defaults. GetTuningFrom reads all three from here.
    SkyRaceStepAnchor& anchor = container->Add<SkyRaceStepAnchor>();
    anchor.playerYOffset = playerY;
}

void BuildScenery(const kit::Widget& root) {
    kit::Background(root, Sky);
    for (const auto& [x, y, size] : {std::tuple{-420.0f, 760.0f, 170.0f},
                                     {430.0f, 300.0f, 210.0f},
                                     {-440.0f, -180.0f, 190.0f},
                                     {420.0f, -620.0f, 160.0f}}) {
        kit::Icon(root, "☁️", size).At(x, y).Alpha(0.85f);
    }
}

// Fills two panels of the same size in the same place: the normal header and the failure notice,
// which starts hidden. The texts start empty.
void BuildHeader(SkyRaceRunView& self, const kit::Widget& root) {
    kit::Ribbon(root, "Dozeru Riva", kit::Neutral, {640, 170}).At(ui::Top, {0, -150});
    self.infoBtn = kit::RoundButton(root, "infoBtn", "info", kit::Neutral, 130).At(ui::TopLeft, {110, -150});
    self.closeBtn = kit::ExitButton(root, "closeBtn").At(ui::TopRight, {-100, -150});

    const kit::Widget header = kit::Felt(root, {1000, 230}, kit::Frame).At(0, 890);
    self.headerPanel = header;
    self.stageText = kit::Label(header, {}, 64).Size({500, 80}).At(ui::Top, {0, -50});
    // The pill is a container, so its "label" child is what gets stored; the counters write to
    // that text and punch its scale.
    self.stepText = kit::Pill(header, {}, "🚩", {330, 96}).At(-220, -25)["label"];
    self.stepTextParticle = SparklesOn(kit::Widget(self.stepText->node));
    self.playersText = kit::Pill(header, {}, "👥", {330, 96}).At(220, -25)["label"];
    self.playersTextParticle = SparklesOn(kit::Widget(self.playersText->node));
    // Below the header, beside the prize; it goes with the header in fail mode.
    self.timeText = kit::TimerTag(header, {}, {300, 84}).At(300, -210);

    const kit::Widget fail = kit::Felt(root, {1000, 230}, kit::Danger).At(0, 890).Hidden();
    self.failPanel = fail;
    kit::Label(fail, "You fell out of the race!", 60).Size({900, 90}).At(ui::Top, {0, -60});
    kit::Label(fail, "The race ends in", 44).Size({380, 70}).At(-170, -40);
    self.failTimerText = kit::TimerTag(fail, {}, {300, 84}).At(210, -40);
}

// The plate is stored as well as its text, because accepting the doubled pool swells the whole
// plate and swaps the number at its largest.
void BuildPrize(SkyRaceRunView& self, const kit::Widget& root) {
    const kit::Widget plate = kit::Felt(root, {380, 120}, kit::Reward).At(-230, 680);
    self.stageTargetPlate = plate;
    kit::Icon(plate, "coin", 100).At(ui::Left, {64, 0});
    self.stageRewardText = kit::Label(plate, {}, 68).Size({230, 96}).At(48, 0);
    self.stageRewardTextParticle = SparklesOn(plate);
    self.stagePackContainer = kit::Box(root, {130, 130}, "stagePack").At(40, 680);
}

// Keeps the three stage sprites apart from the images that show them, so the images start without
// a picture. The farther stage is built first, smaller and fainter, and so lies behind the nearer
// one.
void BuildStagePictures(SkyRaceRunView& self, const kit::Widget& root) {
    self.stage1Sprite = kit::Picture("🏕️").sprite;
    self.stage2Sprite = kit::Picture("🏔️").sprite;
    self.stage3Sprite = kit::Picture("🏰").sprite;
    self.backStage2 = kit::Icon(root, {}, 120).At(470, 560).Alpha(0.55f);
    self.backStage1 = kit::Icon(root, {}, 160).At(380, 450).Alpha(0.75f);
    self.currentStageImage = kit::Icon(root, {}, 230).At(-370, FinishY + 90);
}

// Platforms and their jump containers share one index, where 0 is the lowest step, named "step1".
// Each jump container is a child of its platform, so a crowd standing there moves with it. The
// finish and the start area hold their crowds themselves and sit directly under the path group.
void BuildPath(SkyRaceRunView& self, const kit::Widget& root) {
    const kit::Widget path = kit::Group(root, "path");
    const kit::Widget finish = kit::Felt(path, EndSize, kit::Reward).At(0, FinishY);
    kit::Icon(finish, "🏁", 90).At(ui::Left, {60, 0});
    kit::Icon(finish, "🏁", 90).At(ui::Right, {-60, 0});
    self.finishPoint = finish;
    Anchor(finish, 40);

    // Higher platforms first, so that a nearer one and its crowd stand in front of the next.
    self.stepPoints.resize(SkyRaceStepLayout::MaxSteps);
    self.jumpPoints.resize(SkyRaceStepLayout::MaxSteps);
    self.stepLabels.resize(SkyRaceStepLayout::MaxSteps);
    for (int i = SkyRaceStepLayout::MaxSteps - 1; i >= 0; --i) {
        const kit::Widget platform = kit::Felt(path, PlatformSize, kit::Paper).Named(fmt::format("step{}", i + 1));
        self.stepLabels[static_cast<size_t>(i)] = kit::Label(platform, {}, 48).At(0, -12);
        // The landing place is a box of its own, wider than the platform, and its width limits how
        // far a row of avatars may spread.
        const kit::Widget jump = kit::Box(platform, ContainerSize, "jumpPoint").At(0, 30);
        Anchor(jump, 10);
        // Starts hidden. The anchor below keeps both the mark and its animator, so code that holds
        // just the container can switch the mark on or off.
        const kit::Widget mark = kit::Badge(platform, "x2", kit::Accent, 84).At(ui::Right, {10, 20}).Hidden();
        SineWaveAnimator& wave = mark->Add<SineWaveAnimator>();
        jump->Get<SkyRaceStepAnchor>()->doubleRewardIcon = mark;
        jump->Get<SkyRaceStepAnchor>()->sineWaveAnimator = wave;
        self.stepPoints[static_cast<size_t>(i)] = platform;
        self.jumpPoints[static_cast<size_t>(i)] = jump;
    }
    // Built after the platforms, so the crowd waiting at the start is drawn in front of them.
    const kit::Widget start = kit::Felt(path, EndSize, kit::Go).At(0, StartY);
    kit::Label(start, "Start", 44).At(ui::Bottom, {0, 30});
    self.startSpawnArea = start;
    Anchor(start, 50);
    // The crowd stands above the start area, so the first platform keeps clear of it.
    self.skyRaceStepLayout = SkyRaceStepLayout::Shipped(StartY + StartCrowdRoom, FinishY, Swing);
}

// Added right after the scenery, so the tap area lies beneath the path and the header buttons,
// which can still take their own taps. The prompt is raised later by Build.
void BuildRunTap(SkyRaceRunView& self, const kit::Widget& root) {
    self.runTapToContinueBtn = kit::TapArea(root, "runTapToContinueBtn").Hidden();
    self.runTapToContinueText = kit::TapPrompt(root).Hidden();
}

// Hidden as a whole until there is a reward to show; rewardPanel and rewardPanelCg refer to the
// same node. The prize text and the description start empty.
void BuildRewardPanel(SkyRaceRunView& self, const kit::Widget& parent) {
    const kit::Widget panel = kit::Group(parent, "rewardPanel").Hidden();
    self.rewardPanel = panel;
    self.rewardPanelCg = panel;
    kit::Backdrop(panel);
    self.titleImage = kit::Ribbon(panel, "Stage Complete!", kit::Reward, {900, 190}).At(0, 1000);
    self.mainImage = kit::Icon(panel, "knitted_trophy", 380).At(0, 660);
    self.myAvatar = SkyRaceAvatarIcon::Build(panel, 200);
    kit::Widget(self.myAvatar->node).At(0, 330);
    self.youWinText = kit::Title(panel, "You made it to the finish!", 76).Size({1000, 110}).At(0, 140);
    const kit::Widget prize = kit::Row(panel, 20).At(0, -20);
    self.rewardImage = kit::Icon(prize, "coin", 150);
    self.rewardText = kit::Title(prize, {}, 110);
    self.descriptionText = kit::Label(panel, {}, 52).Size({1000, 140}).At(0, -190);
    self.avatarsParent = kit::Box(panel, {900, 300}, "winners").At(0, -480);
    self.tapToContinueText = kit::TapPrompt(panel).Hidden();
    self.rewardTapToContinueBtn = kit::TapArea(panel, "rewardTapToContinueBtn");
    // Created late, so it would cover the panel's contents; index 1 makes it the second child,
    // below the ribbon, the prize and the winners.
    self.rewardTapToContinueBtn->node.SetSiblingIndex(1);
    self.rewardCoinBar = CoinBar::Build(panel, std::nullopt, false);
    self.rewardCoinBar->PlaceAtTop(ui::Top, 0, -150);
    // Placed at the same height as the prize row, so coins set out from the prize. The coin bar
    // has to exist first, as its icon is the target.
    self.coinSpawner = CoinSpawner::Build(kit::Box(panel, {}, "coinSpawner").At(0, -20));
    self.coinSpawner->targetPoint = self.rewardCoinBar->coinIcon;
}

}  // namespace

Ref<SkyRaceRunView> SkyRaceRunView::Build(Node& parent) {
    return Assemble<SkyRaceRunView>(parent, "SkyRaceRunView", [](SkyRaceRunView& self, Node& node) {
        const kit::Widget root = kit::Group(node, "root").Hidden();
        self.root = root;
        BuildScenery(root);
        BuildRunTap(self, root);
        BuildStagePictures(self, root);
        BuildPath(self, root);
        BuildPrize(self, root);
        BuildHeader(self, root);
        // Lifts the prompt above the path and the header, though its tap area stays low. The
        // reward panel is built next and so still covers it.
        kit::Widget(self.runTapToContinueText->node)->SetAsLastSibling();
        BuildRewardPanel(self, root);
        // Attached to the rewards layer and not to root, so hiding the path view does not hide
        // these two by itself.
        self.doubleRewardPopup = SkyRaceDoubleRewardPopup::Build(kit::LayerRoot(kit::Layer::Rewards));
        self.skyraceInfoPanel = RaceInfoPanel::Build(
            kit::LayerRoot(kit::Layer::Rewards), "Dozeru Riva",
            {{"🏁", "Beat levels on your first try to climb the path of the stage.", kit::Neutral},
             {"👥", "Players who fall behind drop off. Those who reach the finish share the pool!", kit::Frame},
             {"coin", "Take your share at the x2 marks, or play on and double the pool.", kit::Go}},
            {.partLanded = [] { HapticManager::Instance()->PlayLight(); },
             .hidden =
                 [] {
                     HapticManager::Instance()->PlayLight();
                     AudioManager::Instance()->PlaySound(SoundName::ButtonTap);
                 }});
    });
}

}  // namespace vintral
