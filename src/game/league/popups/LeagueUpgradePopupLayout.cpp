#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Text.h"
#include "game/kit/Kit.h"
#include "game/league/popups/LeagueUpgradeAnimations.h"
#include "game/league/popups/LeagueUpgradePopup.h"
#include "game/league/popups/LeagueUpgradePopupRewardEntryView.h"
#include "game/menus/catalogues/AvatarFrameComponent.h"

namespace vintral {
namespace {

constexpr float CrownSize = 420;
constexpr float CrownY = 120;
/// The ribbon and the sentence stand right above the rows, so that the rewards read as the sentence's prizes; the
/// season frame's block, which has its turn there before the rows slide in, fits between the sentence and the footer.
constexpr float RibbonY = 620;
constexpr float SentenceY = 400;
constexpr float MiddleY = -110;
constexpr Vec2 RowSize{940, 230};
constexpr float RowSpacing = 24;
constexpr float AvatarSize = 420;
constexpr float AvatarY = MiddleY - 140;
constexpr float FooterY = -650;

Ref<ui::Particles> Effect(const kit::Widget& parent, std::string name, ui::ParticleStyle style) {
    // Parked until played: an idle effect would still cost a draw.
    const kit::Widget box = kit::Box(parent, {}, std::move(name)).Hidden();
    return &box->Add<ui::Particles>(std::move(style));
}

/// Thrown out about the avatar rather than straight up, it falls back short of the sentence above.
ui::ParticleStyle FrameConfetti() {
    ui::ParticleStyle style = ui::ParticleStyle::Confetti(60);
    style.speed = {700, 1800};
    style.direction = {35, 145};
    return style;
}

Ref<LeagueUpgradeIntroAnimationComponent> BuildIntro(const kit::Widget& root) {
    const kit::Widget layer = kit::Group(root, "intro");
    return AssembleOn<LeagueUpgradeIntroAnimationComponent>(
        layer, [&](LeagueUpgradeIntroAnimationComponent& intro, Node&) {
            intro.canvasGroup = layer;
            const kit::Widget rays = kit::Group(layer, "rays").At(0, CrownY);
            kit::Rays(rays, 1000);
            kit::Halo(rays, 700);
            intro.rayGroup = rays;
            const kit::Widget crown = kit::Box(layer, Vec2(CrownSize), "crown").At(0, CrownY);
            intro.currentCrown = crown;
            intro.currentCrownImage = kit::Icon(crown, "trophy", CrownSize);
            const Sprite sparkle = kit::Picture("sparkle").sprite;
            intro.impactParticle = Effect(crown, "impact", ui::ParticleStyle::Burst(sparkle, 18));
            intro.burstParticle = Effect(layer, "burst", ui::ParticleStyle::Confetti(60));
        });
}

/// The season frame's block, which has its turn between the sentence and the rows. It comes first in the layer, so that
/// its confetti and sparkles, which fly up about it, pass behind the ribbon's and the sentence's letters.
void BuildFrameBlock(LeagueUpgradeInfoAnimationComponent& info, const kit::Widget& layer) {
    const kit::Widget frame = kit::Group(layer, "seasonFrame").At(0, MiddleY);
    info.frameGroup = frame;
    const kit::Widget burst = kit::Box(frame, {}, "burst").At(0, AvatarY - MiddleY).Hidden();
    info.burstParticle = &burst->Add<ui::Particles>(FrameConfetti());
    const kit::Widget title = kit::Ribbon(frame, "New Season Frame!", kit::Accent, {760, 150}).At(0, 270);
    info.titleObject = title;
    const kit::Widget avatar = kit::Box(frame, Vec2(AvatarSize), "avatar").At(0, AvatarY - MiddleY);
    info.frameObject = avatar;
    kit::Halo(avatar, AvatarSize * 1.5f);
    info.avatarFrameComponent = AvatarFrameComponent::Build(avatar, AvatarSize);
    const Sprite sparkle = kit::Picture("sparkle").sprite;
    info.impactParticle = Effect(avatar, "impact", ui::ParticleStyle::Burst(sparkle, 18));
}

Ref<LeagueUpgradeInfoAnimationComponent> BuildInfo(LeagueUpgradePopup& self, const kit::Widget& root) {
    const kit::Widget layer = kit::Group(root, "info");
    return AssembleOn<LeagueUpgradeInfoAnimationComponent>(
        layer, [&](LeagueUpgradeInfoAnimationComponent& info, Node&) {
            info.rootCanvasGroup = layer;
            BuildFrameBlock(info, layer);
            const kit::Widget ribbon = kit::Ribbon(layer, "Promoted!", kit::Go, {760, 170}).At(0, RibbonY);
            info.mainRibbon = ribbon;
            info.mainRibbonGroup = ribbon;
            const kit::Widget sentence = kit::Box(layer, {960, 200}, "sentence").At(0, SentenceY);
            info.mainTextGroup = sentence;
            // As tall as its lines, which a long league's name makes two.
            self.upgradeText = kit::Label(sentence, {}, 72);

            const kit::Widget light = kit::Group(layer, "godRay").At(0, MiddleY);
            kit::Halo(light, 1100, colors::White.WithAlpha(0.5f));
            info.godRay = light;
            const kit::Widget rows = kit::Column(layer, RowSpacing).At(0, MiddleY).Named("rewards");
            info.rewardsContainer = rows;
            info.rewardsGroup = rows;
            for (int rank = 1; rank <= 3; ++rank) {
                self.rewardEntryObjects.push_back(LeagueUpgradePopupRewardEntryView::Build(rows, RowSize));
            }

            const kit::Widget footer = kit::Box(layer, {940, 150}, "footer").At(0, FooterY);
            info.footerTextGroup = footer;
            kit::Label(footer, "Finish high in your new league for even bigger prizes!").Size({940, 150});
            const kit::Widget tap = kit::TapPrompt(layer);
            info.tapToContinueGroup = tap;
        });
}

}  // namespace

Ref<LeagueUpgradePopup> LeagueUpgradePopup::Build(Node& parent, std::shared_ptr<LeagueVisualConfigSO> themes) {
    const Ref<LeagueUpgradePopup> popup =
        Assemble<LeagueUpgradePopup>(parent, "LeagueUpgradePopup", [&](LeagueUpgradePopup& self, Node& node) {
            const kit::Widget root(node);
            self.visualConfig = std::move(themes);
            kit::Backdrop(root);
            self.leagueUpgradeIntroAnimationComponent = BuildIntro(root);
            self.leagueUpgradeInfoAnimationComponent = BuildInfo(self, root);
            self.tapToContinueButton =
                kit::TapArea(root, "tapToContinueButton").OnClick(self, &LeagueUpgradePopup::OnContinueBtnPressed);
        });
    popup->node.SetActive(false);
    return popup;
}

}  // namespace vintral
