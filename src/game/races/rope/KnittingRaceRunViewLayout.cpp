#include "engine/ui/Particles.h"
#include "game/kit/Kit.h"
#include "game/races/rope/KnittingRaceInfoPanel.h"
#include "game/races/rope/KnittingRaceRunView.h"

namespace vintral {
namespace {

constexpr auto Meadow = Color::Hex(0x8fcf7a);
constexpr Vec2 RaceArea{1040, 1620};
constexpr float RaceAreaY = -160;
/// Five lanes at most: the player and four bots.
constexpr int LaneSlots = 5;

ui::ParticleStyle Sparkles() {
    return ui::ParticleStyle::Burst(Sprite::Named("sparkle"), 14);
}

void BuildHeader(KnittingRaceRunView& self, const kit::Widget& root) {
    kit::Ribbon(root, "Rope Race", kit::Go, {640, 170}).At(ui::Top, {0, -150});
    kit::RoundButton(root, "infoBtn", "info", kit::Neutral, 130)
        .At(ui::TopLeft, {110, -150})
        .OnClick(self, &KnittingRaceRunView::InfoBtnPressed);
    self.closeButtonRoot = kit::ExitButton(root, "closeBtn")
                               .At(ui::TopRight, {-100, -150})
                               .OnClick(self, &KnittingRaceRunView::ExitBtnPressed);

    const kit::Widget header = kit::Felt(root, {1040, 330}, kit::Frame).At(0, 870);
    self.backgroundTop = kit::Icon(header, {}, 150).At(ui::Left, {110, 10});
    self.stageText = kit::Title(header, {}, 72).Size({520, 90}).At(ui::Top, {-40, -30});
    self.stageInfoText = kit::Label(header, {}, 44).Size({600, 110}).At(-40, 0);
    self.upperTimeText = kit::TimerTag(header, {}, {300, 80}).At(ui::Bottom, {-40, 40});

    // The stage's chest is the button of its prize list, which opens beneath it.
    const kit::Widget chest = kit::Box(header, Vec2(180), "rewardsPanelButton").AsButton("rewardsPanelButton");
    chest.At(ui::Right, {-110, 10});
    self.rewardsPanelButton = chest;
    self.chestImage = kit::Icon(chest, "chest1", 170);
    kit::Badge(chest, "?", kit::Neutral, 64);

    const kit::Widget prizes = kit::Bubble(root, {640, 220}, ui::Top).At(200, 560).Hidden();
    self.rewardsPanelRoot = prizes;
    self.rewardsPanelContent = kit::Row(prizes, 20);
}

void BuildRace(KnittingRaceRunView& self, const kit::Widget& root) {
    const kit::Widget area = kit::Panel(root, RaceArea, kit::Frame).At(0, RaceAreaY);
    self.raceBackGround = kit::Icon(area, {}, 300).At(0, 40).Alpha(0.18f);

    // One pale stripe for each lane's slot, with a stitch between two neighbours; they lie as the lanes do.
    const kit::Widget stripes = kit::Box(area, self.lanesArea, "stripes");
    for (int i = 0; i < LaneSlots; ++i) {
        const kit::Widget stripe = kit::Plate(stripes, {KnittingRaceRunView::MaxLaneWidth, self.lanesArea.y},
                                              colors::White.WithAlpha(0.22f), 36);
        self.raceRectangles.push_back(stripe);
        const kit::Widget line = kit::Seam(stripe, self.lanesArea.y - 60, kit::Stitch)
                                     .Turned(90)
                                     .At(ui::Right, {KnittingRaceRunView::LaneSpacing / 2, 0});
        self.raceLines.push_back(line);
    }
    self.lanesContainer = kit::Box(area, self.lanesArea, "lanes");
    self.lanePrefab = [](Node& parent, Vec2 size) { return KnittingRaceLaneView::Build(parent, size); };
}

void BuildResult(KnittingRaceRunView& self, const kit::Widget& root) {
    const kit::Widget confetti = kit::Group(root, "confettiFullScreen").Hidden();
    ui::ParticleStyle shower = ui::ParticleStyle::Confetti(0);
    shower.rate = 14;
    shower.life = {3, 5};
    shower.speed = {0, 220};
    shower.direction = {180, 360};
    shower.gravity = 800;
    shower.fromWholeRect = true;
    kit::Box(confetti, {}).Dock(ui::Top, 1)->Add<ui::Particles>(shower, true);
    self.confettiFullScreen = confetti;

    const kit::Widget cta = kit::Button(root, "bottomCtaButton", "Collect", kit::Go).At(0, -1090).Hidden();
    self.bottomCtaRoot = cta;
    self.bottomCtaRect = cta;
    self.bottomCtaButton = cta;
    self.bottomCtaLabel = cta["caption"];
    self.bottomCtaParticle = &kit::Group(cta, "sparkles")->Add<ui::Particles>(Sparkles(), false);
}

void DressLanes(KnittingRaceRunView& self) {
    self.userLook = {.cardColor = kit::Reward,
                     .racerKnotSprite = kit::Picture("🪢").sprite,
                     .runnerSprite = Sprite::Named("rainbow_yarn"),
                     .winnerBackgroundColor = kit::Reward,
                     .nameFontColor = kit::Accent};
    self.botLook = {.cardColor = kit::Paper,
                    .racerKnotSprite = kit::Picture("🪢").sprite,
                    .runnerSprite = kit::Picture("🧶").sprite,
                    .winnerBackgroundColor = kit::Neutral,
                    .nameFontColor = kit::Frame};
    self.stage1RaceBackground = kit::Picture("🌼").sprite;
    self.stage2RaceBackground = kit::Picture("🍂").sprite;
    self.stage3RaceBackground = kit::Picture("❄️").sprite;
    self.stage1BackgroundTop = kit::Picture("🐑").sprite;
    self.stage2BackgroundTop = kit::Picture("🦙").sprite;
    self.stage3BackgroundTop = kit::Picture("🐏").sprite;
    self.stage1Chest = Sprite::Named("chest1");
    self.stage2Chest = Sprite::Named("chest2");
    self.stage3Chest = Sprite::Named("chest3");
}

}  // namespace

Ref<KnittingRaceRunView> KnittingRaceRunView::Build(Node& parent) {
    return Assemble<KnittingRaceRunView>(parent, "KnittingRaceRunView", [](KnittingRaceRunView& self, Node& node) {
        const kit::Widget root = kit::Group(node, "root").Hidden();
        self.root = root;
        kit::Background(root, Meadow);
        BuildRace(self, root);
        BuildHeader(self, root);
        BuildResult(self, root);
        DressLanes(self);
        self.knittingRaceInfoPanel = BuildKnittingRaceInfoPanel(kit::LayerRoot(kit::Layer::Rewards));
    });
}

}  // namespace vintral
