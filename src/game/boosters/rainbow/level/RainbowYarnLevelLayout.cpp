/*
 * Builds the nodes of the in-level meter and of its tutorial overlay, and wires them into the
 * fields that the animation and tutorial code drive. The meter gets two faces from the same
 * function, a plain one that starts shown and a decay one with a clock that starts hidden. Parts
 * that appear later are built up front but hidden, switched off or at alpha 0. Where a part is
 * both hidden and at alpha 0, the code that shows it has to switch the node on as well as raise
 * the alpha.
 */
#include "engine/ui/Effects.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/bar/BarMeasures.h"
#include "game/boosters/rainbow/RainbowYarnArt.h"
#include "game/boosters/rainbow/level/RainbowYarnBoosterInGameUi.h"
#include "game/boosters/rainbow/level/RainbowYarnTutorial.h"
#include "game/kit/Kit.h"

namespace vintral {
namespace {

constexpr float MeterSize = 200;

template <class Effect>
Effect& AddSwitchedOff(Node& node) {
    Effect& effect = node.Add<Effect>();
    effect.SetEnabled(false);
    return effect;
}

kit::Widget Message(NodeArg parent, std::string title, std::string words) {
    const kit::Widget panel = kit::Panel(parent, {1020, 330}).Blocking(false);
    kit::Halo(panel, 280).At(ui::Left, {172, 0});
    kit::Icon(panel, "rainbow_yarn", 210).At(ui::Left, {172, 0});
    kit::Heading(panel, std::move(title), 68).Size({640, 84}).At(115, 62);
    kit::Label(panel, std::move(words), 50).Size({650, 124}).At(115, -42);
    return panel;
}

/// A smaller message in the row of the booster buttons, which the tutorial has put away: the board above stays in
/// sight, whatever the size of its tray.
kit::Widget MessageBesideMeter(NodeArg parent, std::string title, std::string words) {
    constexpr Vec2 Size{740, 330};
    constexpr float Gap = 40;
    const kit::Widget panel = kit::Panel(parent, Size).Blocking(false);
    kit::Heading(panel, std::move(title), 64).Size({600, 80}).At(0, 62);
    kit::Label(panel, std::move(words), 48).Size({600, 124}).At(0, -42);
    // Places the panel by its centre: 100 for half the meter, 40 for the gap and 370 for half the
    // panel put it 510 to the right of the meter's centre, leaving 40 clear between them.
    return panel.At(BoosterBar::RainbowYarnMeterX + MeterSize / 2 + Gap + Size.x / 2, BoosterBar::ShownY + 45);
}

}  // namespace

Ref<RainbowYarnBoosterInGameUi> RainbowYarnBoosterInGameUi::Build(Node& parent) {
    const kit::Widget meter = kit::Box(parent, Vec2(MeterSize), "RainbowYarnBoosterInGameUi")
                                  .At(ui::Bottom, {BoosterBar::RainbowYarnMeterX, HiddenY});
    return AssembleOn<RainbowYarnBoosterInGameUi>(meter.Hidden(), [](RainbowYarnBoosterInGameUi& self, Node& root) {
        self._face = BuildFace(root, false);
        self._optionSecond = BuildFace(root, true);

        // The root sits at the meter's x, so the opposite shift brings this box back to the middle
        // of the bar, and the info text centres there and not over the meter.
        const kit::Widget overTheBar = kit::Box(root, {0, 0}, "info").At(-BoosterBar::RainbowYarnMeterX, 80);
        kit::Pill(overTheBar, {}, {}, {980, 96}).At(0, InfoTextRestY).Hidden().Into(self.infoText, self.infoCanvas);
        self.infoCanvas->alpha = 0;

        self.arrowTutorialCanvas = kit::Icon(root, "arrow", 150).Turned(-65).At(-85, 185).Hidden();
        self.arrowTutorialCanvas->alpha = 0;
    });
}

RainbowYarnBoosterInGameUi::Face RainbowYarnBoosterInGameUi::BuildFace(Node& parent, bool isDecayMode) {
    Face face{.iconBaseY = isDecayMode ? 0.0f : 40.0f, .iconRestY = isDecayMode ? 0.0f : 51.0f};
    const kit::Widget root = kit::Group(parent, isDecayMode ? "optionSecondParent" : "optionFirstParent");
    root.Into(face.root)->SetActive(!isDecayMode);

    const kit::Widget button =
        kit::RoundButton(root, "btn", Sprite(), isDecayMode ? kit::Orange : kit::Frame, MeterSize)
            .Into(face.btn)
            .OnClick(parent, [] { BoosterManager::Instance()->TappedRainbowYarnBooster(); });
    button["icon"].Hidden();
    // Taps do nothing until the button is made interactable.
    face.btn->interactable = false;
    face.circleProgressImg = RainbowYarnArt::Ring(button, MeterSize - 18);
    if (isDecayMode) kit::Icon(root, "clock", 64).At(ui::TopRight, {-22, -26});

    // The cradle cancels the icon's base height, so both faces start with the icon at -4: -44 + 40
    // on the plain face, -4 + 0 on the decay one. The animations' heights count from the cradle,
    // so the leap to 195 ends at 151 on the plain face.
    const kit::Widget cradle = kit::Box(root, {0, 0}, "cradle").At(0, -face.iconBaseY - 4);
    face.iconImg = kit::Icon(cradle, "rainbow_yarn", 140).At(0, face.iconBaseY);
    face.glowFilter = AddSwitchedOff<ui::Glow>(*face.iconImg);
    face.inActiveIcon = AddSwitchedOff<ui::GreyFilter>(*face.iconImg);
    face.particleImage = kit::Box(root, {0, 0}, "burst")->Add<ui::Particles>(RainbowYarnArt::Burst());

    face.lockImg = kit::Icon(root, "lock", 84).At(0, 12).Hidden();
    const kit::Widget count = kit::Pill(root, {}, {}, {170, 58}).At(ui::Bottom, {0, 10}).Hidden();
    const kit::Widget figures = kit::Row(count.Into(face.textsParent), 2);
    face.currentCountText = kit::Label(figures, {}, kit::CaptionSize);
    kit::Label(figures, "/", kit::CaptionSize);
    face.targetCountText = kit::Label(figures, {}, kit::CaptionSize);
    return face;
}

Ref<RainbowYarnTutorial> RainbowYarnTutorial::Build(Node& parent) {
    const kit::Widget overlay = kit::Group(parent, "RainbowYarnTutorial").Blocking().Hidden();
    return AssembleOn<RainbowYarnTutorial>(overlay, [&](RainbowYarnTutorial& self, Node&) {
        // The overlay's own canvas group carries the fade for both messages.
        self.canvasGroup = overlay;
        self.canvasGroup->alpha = 0;
        // Left active, so opening the overlay shows this one first; PointAtMeter later swaps it
        // for tapMessage.
        self.levelStartMessage = Message(overlay, "Rainbow Yarn", "Finish bobbins to charge it!").At(0, 100);
        self.tapMessage =
            MessageBesideMeter(overlay, "It's charged!", "Tap the Rainbow Yarn to fill your waiting bobbins").Hidden();
    });
}

}  // namespace vintral
