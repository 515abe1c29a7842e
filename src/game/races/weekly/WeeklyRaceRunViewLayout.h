#pragma once

#include <string>

#include "engine/ui/Particles.h"
#include "game/kit/Kit.h"
#include "game/kit/OverlayMark.h"

// What the weekly races' run views lay out alike: the title with the rules and the exit, the stage's header with its
// chest and prize list, the confetti and the result's button. `View` is the race's run view, whose fields these fill.
namespace vintral::WeeklyRaceRunViewLayout {

/// The view's own root, hidden: it lies over the home screen until its exit is tapped, outside the popups' count, and
/// holds back the landing's masks meanwhile.
template <class View>
kit::Widget LayRoot(View& self, Node& node, Color background) {
    const kit::Widget root = kit::Group(node, "root").Hidden();
    self.root = root;
    root->Add<kit::OverlayMark>("exitButton");
    kit::Background(root, background);
    return root;
}

template <class View>
void LayHeader(View& self, const kit::Widget& root, std::string title, Color color, float infoSize) {
    kit::Ribbon(root, std::move(title), color, {640, 170}).At(ui::Top, {0, -150});
    kit::RoundButton(root, "infoBtn", "info", kit::Neutral, 130)
        .At(ui::TopLeft, {110, -150})
        .OnClick(self, &View::InfoBtnPressed);
    self.closeButtonRoot = kit::ExitButton(root).At(ui::TopRight, {-100, -150}).OnClick(self, &View::ExitBtnPressed);

    // Below the ribbon, with the stage's name clear of the felt's seam.
    const kit::Widget header = kit::Felt(root, {1040, 380}, kit::Frame).At(0, 835);
    self.backgroundTop = kit::Icon(header, {}, 150).At(ui::Left, {110, 10});
    self.stageText = kit::Title(header, {}, 72).Size({520, 90}).At(ui::Top, {-40, -60});
    // The stage's line is a sentence of up to three lines, between the name and the time left.
    self.stageInfoText = kit::Label(header, {}, infoSize).Size({600, 150}).At(-30, -15);
    self.upperTimeText = kit::TimerTag(header, {}, {300, 80}).At(ui::Bottom, {-40, 40});

    // The stage's chest is the button of its prize list, which opens beneath it.
    const kit::Widget chest = kit::Box(header, Vec2(180), "rewardsPanelButton").AsButton("rewardsPanelButton");
    chest.At(ui::Right, {-110, 10});
    self.rewardsPanelButton = chest;
    self.chestImage = kit::Icon(chest, "chest1", 170);
    kit::Badge(chest, "?", kit::Neutral, 64);

    const kit::Widget prizes = kit::Bubble(root, {640, 220}, ui::Top).At(200, 525).Hidden();
    self.rewardsPanelRoot = prizes;
    self.rewardsPanelContent = kit::Row(prizes, 20);

    // The header's picture and chest by stage.
    self.stage1BackgroundTop = kit::Picture("🐑").sprite;
    self.stage2BackgroundTop = kit::Picture("🦙").sprite;
    self.stage3BackgroundTop = kit::Picture("🐏").sprite;
    self.stage1Chest = Sprite::Named("chest1");
    self.stage2Chest = Sprite::Named("chest2");
    self.stage3Chest = Sprite::Named("chest3");
}

/// The confetti of a won stage, and the button of its result at `ctaY`.
template <class View>
void LayResult(View& self, const kit::Widget& root, float ctaY) {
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

    const kit::Widget cta = kit::Button(root, "bottomCtaButton", "Collect", kit::Go).At(0, ctaY).Hidden();
    self.bottomCtaRoot = cta;
    self.bottomCtaRect = cta;
    self.bottomCtaButton = cta;
    self.bottomCtaLabel = cta["caption"];
    self.bottomCtaParticle =
        &kit::Group(cta, "sparkles")->Add<ui::Particles>(ui::ParticleStyle::Burst(Sprite::Named("sparkle"), 14), false);
}

}  // namespace vintral::WeeklyRaceRunViewLayout
