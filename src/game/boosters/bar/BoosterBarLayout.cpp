/*
 * Builds the widgets of the booster bar and hands them to the components that drive them.
 * BoosterManager::Build makes the three counted boosters through AddBooster, and LayOutBooster
 * gives each its look, positions, button, padlock, flying icons and reward targets. The order of
 * the steps matters twice: children of the bar are layered by their order, and the flying icons
 * read values that LayOutBooster must have set before. The remaining Build functions assemble the
 * small parts that hang on a booster or on the screen.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Particles.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/bar/ArrowForLastSlot.h"
#include "game/boosters/bar/BarMeasures.h"
#include "game/boosters/bar/BoosterBuyAnimateIcon.h"
#include "game/boosters/bar/BoosterInfoPanel.h"
#include "game/boosters/bar/BoosterLook.h"
#include "game/boosters/bar/BoosterUnlockParent.h"
#include "game/boosters/counted/BobbinsUpBooster.h"
#include "game/boosters/counted/ScissorsBooster.h"
#include "game/boosters/counted/ShuffleBooster.h"
#include "game/boosters/rainbow/level/RainbowYarnBoosterInGameUi.h"
#include "game/boosters/rainbow/level/RainbowYarnTutorial.h"
#include "game/kit/Kit.h"
#include "game/menus/targets/TargetRegistryComponent.h"

namespace vintral {
namespace {

using namespace BoosterBar;

constexpr Vec2 BadgeOffset{-10, 24};
constexpr float BadgeSize = 80;

struct FanPlace {
    Vec2 offset;
    float tilt;
};

/// Where bought icons stand before they fly, from the middle of the screen.
constexpr FanPlace Fan[] = {{{0, 150}, 0}, {{-270, 70}, 14}, {{270, 70}, -14}, {{-150, -170}, 8}, {{150, -170}, -8}};

void AddButton(BaseBooster& booster) {
    constexpr Color Glow = Color::Hex(0x6cf07a);
    // Made before the button, so it lies behind it and shows as a rim: 190 + 32 by 190 + 46 gives
    // 222 by 236. It starts both transparent and inactive.
    booster.greenOutlineImg = kit::Plate(booster, {ButtonSize + 32, ButtonSize + 46}, Glow, 84)
                                  .Named("greenOutlineImg")
                                  .At(0, -7)
                                  .Alpha(0)
                                  .Hidden();

    const kit::Widget button = kit::Felt(booster, Vec2(ButtonSize), kit::Reward).AsButton("boosterButton");
    booster.boosterButton = button;
    kit::Icon(button, booster.icon, ButtonSize * 0.74f);
    kit::Badge(button, "0", kit::Danger, BadgeSize)
        .At(ui::BottomRight, BadgeOffset)
        .Into(booster.redCounterRect, booster.amountText);
    // Shares the corner and the size of the count badge, so the two cover each other if both are
    // shown.
    booster.plusBtn = kit::PlusButton(button, "plusBtn", BadgeSize).At(ui::BottomRight, BadgeOffset);
    booster.freeBadge = kit::Tag(button, "FREE", kit::Go, {150, 62}).At(ui::Bottom, {0, 4});
    booster.arrowForLastSlot = ArrowForLastSlot::Build(button);
}

// Needs booster.icon and booster.defaultTargetRectPosition, which BoosterBuyAnimateIcon::Build
// reads.
void AddFlyingIcons(BaseBooster& booster) {
    ui::ParticleStyle burst = ui::ParticleStyle::Burst(Sprite::Named("sparkle"), 7);
    burst.size = {30, 56};
    burst.speed = {550, 850};
    burst.colors = {colors::White, kit::Reward};
    for (int index = 0; index < static_cast<int>(std::size(Fan)); ++index) {
        // There is one burst for each icon, because the icons land 0.15 seconds apart while a
        // burst is held for two seconds, so several overlap. The box has no size and only marks
        // where the burst starts.
        booster.particleImages.push_back(kit::Box(booster, {0, 0}, "burst").Hidden()->Add<ui::Particles>(burst));
        booster.boosterBuyAnimateIcons.push_back(BoosterBuyAnimateIcon::Build(booster, index));
    }
}

/// Granted uses and granted free time both land on the button.
void AddFlyInTargets(BaseBooster& booster) {
    for (const GoodType first : {GoodType::Scissors, GoodType::FreeScissors}) {
        // Relies on GoodType listing the counted goods, and the free-time goods, in the order of
        // boosterID: the good for booster 2 is the second after Scissors, and likewise after
        // FreeScissors.
        const auto good = static_cast<GoodType>(static_cast<int>(first) + booster.boosterID);
        AddGoodTargets(booster, TargetRegistryEnvironmentType::InGame, good, good);
    }
}

void LayOutBooster(BaseBooster& booster, Node& root) {
    const BoosterLook look = BoosterLook::Of(booster.boosterID);
    booster.headerTxt = look.title;
    booster.boosterInfo = look.info;
    booster.boosterInfoTxtSize = 50;
    booster.icon = Sprite::Named(look.picture);

    // Both places are worked out now, so the bar can change between them later. For boosters 0, 1
    // and 2 the x is -250, 0 and 250 alone, and -138, 112 and 362 beside the meter.
    const float x = ButtonX(booster.boosterID, false);
    const float xBesideMeter = ButtonX(booster.boosterID, true);
    booster.rectTransform = ui::RectOf(root);
    booster.defaultInitialRectPosition = {x, HiddenY};
    booster.defaultTargetRectPosition = {x, ShownY};
    booster.rainbowYarnModeInitialRectPosition = {xBesideMeter, HiddenY};
    booster.rainbowYarnModeTargetRectPosition = {xBesideMeter, ShownY};

    AddButton(booster);
    // The padlock is a child of the booster and not of the button, since the button is switched
    // off while the padlock shows.
    booster.boosterUnlockParent = BoosterUnlockParent::Build(root);
    AddFlyingIcons(booster);
    AddFlyInTargets(booster);
}

/// The name is sent with the events of a purchase.
template <class Booster>
Ref<BaseBooster> AddBooster(Node& bar, std::string name) {
    // The box starts hidden and is as large as the button, so positions inside it are measured
    // from the button's middle.
    return AssembleOn<Booster>(kit::Box(bar, Vec2(ButtonSize), std::move(name)).Hidden(), LayOutBooster);
}

}  // namespace

Ref<BoosterManager> BoosterManager::Build(Node& parent) {
    return AssembleOn<BoosterManager>(kit::Group(parent, "BoosterManager"), [](BoosterManager& self, Node& root) {
        // The order of these children is relied on elsewhere: scissors 0, bobbins up 1, the dark
        // fade 2, shuffle 3. The scissors' tutorial moves buttons around the fade by these
        // indexes, so a new child placed among them changes what it covers.
        self._currentBoosters.push_back(AddBooster<ScissorsBooster>(root, "ScissorsBooster"));
        self._currentBoosters.push_back(AddBooster<BobbinsUpBooster>(root, "BobbinsUpBooster"));
        // The shuffle's tutorial darkens everything but its button.
        self.blackFadeImage = kit::Dim(root, 0).Named("blackFadeImage").Hidden();
        self._currentBoosters.push_back(AddBooster<ShuffleBooster>(root, "ShuffleBooster"));
        self.rainbowYarnTutorial = RainbowYarnTutorial::Build(root);
        self.rainbowYarnBoosterInGameUi = RainbowYarnBoosterInGameUi::Build(root);
        // Lives on another layer than the bar, so the bar's fade and its child order do not apply
        // to it.
        self.boosterInfoPanel = BoosterInfoPanel::Build(kit::LayerRoot(kit::Layer::HudEffects));
    });
}

Ref<BoosterUnlockParent> BoosterUnlockParent::Build(Node& parent) {
    const kit::Widget patch = kit::Felt(parent, Vec2(ButtonSize), kit::Frame.Darker(0.12f));
    return AssembleOn<BoosterUnlockParent>(patch.Named("boosterUnlockParent").Hidden(), [](auto& self, Node& root) {
        kit::Icon(root, "lock", 92).At(0, 24);
        self.levelText = kit::Label(root, "", 40).Size({ButtonSize - 40, 50}).At(0, -48);
    });
}

Ref<ArrowForLastSlot> ArrowForLastSlot::Build(Node& parent) {
    return AssembleOn<ArrowForLastSlot>(kit::Group(parent, "arrowForLastSlot").Hidden(), [](auto& self, Node& root) {
        self.initialY = 140;
        self.targetY = 180;
        // Starts transparent at the low end of its bounce, which covers 40 units from 140 to 180.
        // Start fades it in.
        self.image = kit::Icon(root, "arrow", 120).Turned(-90).At(0, self.initialY).Alpha(0);
    });
}

Ref<BoosterBuyAnimateIcon> BoosterBuyAnimateIcon::Build(BaseBooster& booster, int index) {
    const kit::Widget icon = kit::Icon(booster, booster.icon, 280).Named("flyingIcon");
    return AssembleOn<BoosterBuyAnimateIcon>(icon, [&](BoosterBuyAnimateIcon& self, Node&) {
        icon.Into(self.rectTransform, self.iconImg);
        self.baseBooster = booster;
        // The icon is a child of the booster, so the negated place of the booster is the middle of
        // the screen: scissors shown at (-250, -1131) give (250, 1131). The offset of fan place 1,
        // (-270, 70), then makes spawnRect (-20, 1201).
        self._initialRectTransform = -booster.defaultTargetRectPosition;
        self.spawnRect = self._initialRectTransform + Fan[index].offset;
        self.spawnRot = Fan[index].tilt;
        // Staggers the departures: the five icons wait 0, 0.15, 0.3, 0.45 and 0.6 seconds.
        self.waitDuration = 0.15f * static_cast<float>(index);
        // Comes last because it places the icon by the rectTransform, iconImg and
        // _initialRectTransform set above.
        self.Rest();
    });
}

Ref<BoosterInfoPanel> BoosterInfoPanel::Build(Node& parent) {
    // Starts hidden at the closed height, the same state that BoosterInfoPanel::Close leaves
    // behind, so the first Open slides in like later ones.
    const kit::Widget panel = kit::Panel(parent, {1020, 330}).Named("BoosterInfoPanel").At(0, ClosedY).Hidden();
    return AssembleOn<BoosterInfoPanel>(panel, [&](BoosterInfoPanel& self, Node&) {
        panel.Into(self.rectTransform, self.canvasGroup);
        self.canvasGroup->alpha = 0;
        kit::Halo(panel, 270).At(ui::Left, {172, 0});
        self.iconImg = kit::Icon(panel, "scissors", 190).At(ui::Left, {172, 0});
        self.headerTxt = kit::Heading(panel, "", 68).Size({620, 84}).At(100, 62);
        self.infoText = kit::Label(panel).Size({640, 124}).At(105, -42);
        // Tucked into the corner, clear of the buttons at the top of the screen.
        self.extBtn =
            kit::ExitButton(panel, "extBtn").At(ui::TopRight, {-58, -58}).OnClick(self, &BoosterInfoPanel::ExtPressed);
    });
}

}  // namespace vintral
