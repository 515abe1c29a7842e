#include "engine/ui/Effects.h"
#include "engine/ui/Particles.h"
#include "game/economy/rewards/CoinSpawner.h"
#include "game/kit/Kit.h"
#include "game/menus/difficulty/DifficultyUiContent.h"
#include "game/menus/home/PlayButton.h"
#include "game/menus/targets/TargetRegistryComponent.h"

namespace vintral {
namespace {

constexpr Vec2 Size{600, 230};
/// The button's heights are measured from this far under the screen.
constexpr float Sunk = 220;
/// Its heights under the win streak's shelf, with and without a difficulty's tag between the two, where it is a
/// little smaller: the rim clears the raised Home tab below it.
constexpr float UnderShelfY = 630;
constexpr float UnderShelfWithTagY = 620;

}  // namespace

Ref<PlayButton> PlayButton::Build(Node& parent, Ref<MainMenuLevelNumber> levelNumberIndicator, Ref<Node> coinTarget) {
    return Assemble<PlayButton>(parent, "PlayButton", [&](PlayButton& self, Node& root) {
        const kit::Widget holder = kit::Box(kit::Widget(root).Fill({0, 0, 0, -Sunk}), Size).At(ui::Bottom, {0, -300});
        // A paper rim lifts it off the meadow, which is as green as it is.
        kit::Plate(holder, Size + Vec2(28, 40), kit::Paper, 82).Named("playButtonRim").At(0, -6);
        const kit::Widget button = kit::Button(holder, "playButton", "Play", kit::Go, Size).Shining();
        self.buttonTransform = holder;
        self.normalYValue = UnderShelfY;
        self.hardYValue = UnderShelfWithTagY;
        self.levelNumberIndicator = levelNumberIndicator;
        button.Into(self.button, self.shinyEffect);
        self.button->silent = true;
        Ref<ui::Text>(button)->SetFontSize(112);
        self.flashImage = kit::Plate(button, Size, colors::White, 68).Alpha(0);
        self.particleImage =
            kit::Box(holder, Size)->Add<ui::Particles>(ui::ParticleStyle::Burst(Sprite::Named("sparkle"), 22));
        self.particleImage->style.speed = {700, 1500};

        self.difficultyContent = DifficultyUiContent::Build(holder, button, {320, 96});
        self.difficultyContent->targetAnchorY = Size.y / 2 + 52;
        self.difficultyContent->node.SetAsFirstSibling();

        // The double reward's timer hangs on the button's lower edge, above the raised Home tab.
        const kit::Widget timer = kit::Pill(holder, {}, "double_reward", {300, 76})
                                      .Named("doubleRewardTimer")
                                      .At(ui::Bottom, {16, 8})
                                      .Hidden();
        timer.Into(self.doubleRewardRoot, self.doubleRewardTimeText);
        const kit::Widget preview = kit::Box(holder, {140, 140}, "levelPackRewardRoot").At(ui::TopRight, {-24, -60});
        kit::Disc(preview.Hidden(), 184, kit::Reward);
        kit::Disc(preview, 168, kit::Paper);
        self.levelPackRewardRoot = preview;
        self.levelPackRewardContainer = kit::Group(preview, "levelPackRewardContainer");

        self.coinSpawner = CoinSpawner::Build(holder);
        self.coinSpawner->targetPoint = coinTarget;
        AddDefaultTarget(holder, TargetRegistryEnvironmentType::Home);
    });
}

}  // namespace vintral
