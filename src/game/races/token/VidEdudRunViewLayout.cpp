#include "engine/ui/Particles.h"
#include "game/kit/Kit.h"
#include "game/races/token/VidEdudInfoPanel.h"
#include "game/races/token/VidEdudLbElementView.h"
#include "game/races/token/VidEdudRunView.h"

namespace vintral {
namespace {

constexpr auto Dusk = Color::Hex(0x7fb6f0);
constexpr float RowWidth = 960;

void BuildHeader(VidEdudRunView& self, const kit::Widget& root) {
    kit::Ribbon(root, "Vid Edud", kit::Accent, {640, 170}).At(ui::Top, {0, -150});
    kit::RoundButton(root, "infoBtn", "info", kit::Neutral, 130)
        .At(ui::TopLeft, {110, -150})
        .OnClick(self, &VidEdudRunView::InfoBtnPressed);
    self.closeButtonRoot =
        kit::ExitButton(root, "closeBtn").At(ui::TopRight, {-100, -150}).OnClick(self, &VidEdudRunView::ExitBtnPressed);

    const kit::Widget header = kit::Felt(root, {1040, 330}, kit::Frame).At(0, 870);
    self.backgroundTop = kit::Icon(header, {}, 150).At(ui::Left, {110, 10});
    self.stageText = kit::Title(header, {}, 72).Size({520, 90}).At(ui::Top, {-40, -30});
    self.stageInfoText = kit::Label(header, {}, 40).Size({620, 110}).At(-40, 0);
    self.upperTimeText = kit::TimerTag(header, {}, {300, 80}).At(ui::Bottom, {-40, 40});

    // The stage's chest opens its prize list, and jumps when the lead changes hands.
    const kit::Widget chest = kit::Box(header, Vec2(180), "rewardsPanelButton").AsButton("rewardsPanelButton");
    chest.At(ui::Right, {-110, 10});
    self.rewardsPanelButton = chest;
    self.chestImage = kit::Icon(chest, "chest1", 170);
    kit::Badge(chest, "?", kit::Neutral, 64);

    const kit::Widget prizes = kit::Bubble(root, {640, 220}, ui::Top).At(200, 560).Hidden();
    self.rewardsPanelRoot = prizes;
    self.rewardsPanelContent = kit::Row(prizes, 20);
}

void BuildList(VidEdudRunView& self, const kit::Widget& root) {
    const kit::Widget board = kit::Panel(root, {1040, 1300}, kit::Frame).At(0, -40);
    kit::Icon(board, "race_token", 240).At(ui::BottomRight, {-190, 200}).Alpha(0.3f);
    self.lbContainer = kit::Column(board, 24).Pivot(ui::Top).At(ui::Top, {0, -60}).Named("lbContainer");
    self.lbPrefab = [](Node& parent) { return VidEdudLbElementView::Build(parent, RowWidth); };
}

void BuildResult(VidEdudRunView& self, const kit::Widget& root) {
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

    const kit::Widget cta = kit::Button(root, "bottomCtaButton", "Collect", kit::Go).At(0, -1000).Hidden();
    self.bottomCtaRoot = cta;
    self.bottomCtaRect = cta;
    self.bottomCtaButton = cta;
    self.bottomCtaLabel = cta["caption"];
    self.bottomCtaParticle =
        &kit::Group(cta, "sparkles")->Add<ui::Particles>(ui::ParticleStyle::Burst(Sprite::Named("sparkle"), 14), false);
}

}  // namespace

Ref<VidEdudRunView> VidEdudRunView::Build(Node& parent) {
    return Assemble<VidEdudRunView>(parent, "VidEdudRunView", [](VidEdudRunView& self, Node& node) {
        const kit::Widget root = kit::Group(node, "root").Hidden();
        self.root = root;
        kit::Background(root, Dusk);
        BuildList(self, root);
        BuildHeader(self, root);
        BuildResult(self, root);
        self.stage1BackgroundTop = kit::Picture("🐑").sprite;
        self.stage2BackgroundTop = kit::Picture("🦙").sprite;
        self.stage3BackgroundTop = kit::Picture("🐏").sprite;
        self.stage1Chest = Sprite::Named("chest1");
        self.stage2Chest = Sprite::Named("chest2");
        self.stage3Chest = Sprite::Named("chest3");
        self.vidEdudInfoPanel = BuildVidEdudInfoPanel(kit::LayerRoot(kit::Layer::Rewards));
    });
}

}  // namespace vintral
