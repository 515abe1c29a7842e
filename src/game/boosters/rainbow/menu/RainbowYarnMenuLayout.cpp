/*
 * Builds the node trees of the rainbow yarn's menu screens and stores the parts that change at run
 * time in their controllers' fields. Building the main menu button also builds the popup and the
 * reward screen, and the popup in turn builds the info panel, so one call brings up that whole
 * chain; the locked button is built on its own. Those screens go under layer roots rather than
 * under the button, so they do not depend on its place in the tree. Siblings made later are drawn
 * over earlier ones, which is why the order of the calls matters throughout.
 */
#include "engine/ui/Effects.h"
#include "game/boosters/rainbow/RainbowYarnArt.h"
#include "game/boosters/rainbow/menu/RainbowYarnInfoPanel.h"
#include "game/boosters/rainbow/menu/RainbowYarnLockedUIController.h"
#include "game/boosters/rainbow/menu/RainbowYarnMainMenuUIController.h"
#include "game/boosters/rainbow/menu/RainbowYarnPopup.h"
#include "game/boosters/rainbow/menu/RainbowYarnRewardUI.h"
#include "game/kit/Kit.h"
#include "game/kit/OverlayMark.h"
#include "game/menus/widgets/HQText.h"

namespace vintral::RainbowYarnSystem {
namespace {

/// The rainbow yarn's panel pops in a little quicker than the others.
constexpr float RainbowPopInSeconds = 0.22f;

// One row of the info panel: the name of its icon, its text and the colour of its felt.
struct Explanation {
    const char* picture;
    const char* words;
    Color color;
};

// The rows appear from top to bottom in this order, and an arrow follows each one but the last.
// The panel's positions are worked out for four rows, so a fifth would need a smaller step or a
// higher start.
constexpr Explanation Explanations[] = {
    {"star", "Win levels to activate the Rainbow Yarn", kit::Frame},
    {"bobbins", "Finish bobbins to charge it in every level", kit::Neutral},
    {"rainbow_yarn", "Tap it to fill your waiting bobbins", kit::Go},
    {"heart_broken", "Lose a level and you lose the Rainbow Yarn!", kit::Accent},
};

}  // namespace

Ref<RainbowYarnMainMenuUIController> RainbowYarnMainMenuUIController::Build(Node& parent) {
    const kit::Widget face = BuildFace(parent, "rainbowYarnButton", Sprite(), {}, kit::Frame);
    return AssembleOn<RainbowYarnMainMenuUIController>(face, [&](RainbowYarnMainMenuUIController& self, Node&) {
        // The face is built with an empty sprite and its own icon is hidden, because the larger
        // picture made below takes that place.
        face.OnClick(self, &RainbowYarnMainMenuUIController::OnSelfButtonClicked)["icon"].Hidden();
        self.circularFill = RainbowYarnArt::Ring(face, 156).Turned(180);
        self.jumpTarget = kit::Icon(face, "rainbow_yarn", 116);

        const kit::Widget caption = face["caption"].Into(self.inactiveLabel);
        // The caption came with the face, before the ring and the picture, so it has to be moved
        // to the end to be drawn over them.
        caption->SetAsLastSibling();
        self.activeLabel = kit::Plate(face, {190, 58}, kit::Go.Lighter(0.45f), 29).At(ui::Bottom, {0, -6});
        self.progressText = kit::Label(kit::Well(face, {180, 56}).Alpha(0).At(ui::Bottom, {0, -5}), {}, 44);

        self.starCanvas = kit::Icon(face, "star", 110).At(230, -30).Hidden();
        self.particleImage = kit::Box(face, {0, 0}, "burst")->Add<ui::Particles>(RainbowYarnArt::Burst());
        self.rainbowYarnPopup = RainbowYarnPopup::Build(kit::LayerRoot(kit::Layer::Popups));
        self.rainbowYarnRewardUI = RainbowYarnRewardUI::Build(kit::LayerRoot(kit::Layer::Rewards));
    });
}

Ref<RainbowYarnLockedUIController> RainbowYarnLockedUIController::Build(Node& parent) {
    const kit::Widget face = BuildFace(parent, "rainbowYarnLockedButton", "rainbow_yarn", {}, kit::Disabled);
    return AssembleOn<RainbowYarnLockedUIController>(face, [&](RainbowYarnLockedUIController& self, Node&) {
        self.lockedText = face.OnClick(self, &RainbowYarnLockedUIController::OnSelfBtnClicked)["caption"];
        // The filter sits on the yarn's icon alone, so the lock added next keeps its full colour.
        face["icon"]->Add<ui::GreyFilter>().amount = 0.7f;
        kit::Icon(face, "lock", 68).At(ui::TopRight, {-20, -24});
    });
}

Ref<RainbowYarnPopup> RainbowYarnPopup::Build(Node& parent) {
    return Assemble<RainbowYarnPopup>(parent, "RainbowYarnPopup", [](RainbowYarnPopup& self, Node& root) {
        const kit::Popup popup(root, "Rainbow Yarn");
        popup.Exit().OnClick(self, &RainbowYarnPopup::ExitBtnPressed);

        // The rays are 900 across but the well is only 480 high, so it has to clip them.
        const kit::Widget stage = kit::Well(popup, {kit::PopupInnerWidth, 480}, kit::Frame).Clipped();
        kit::Rays(stage, 900);
        kit::Halo(stage, 520, colors::White).Alpha(0.7f);
        kit::Icon(stage, "rainbow_yarn", 340).Shining();
        kit::Box(stage, {640, 380}, "sparkles")->Add<ui::Particles>(RainbowYarnArt::Twinkle(), true);
        kit::RoundButton(stage, "infoButton", "info", kit::Neutral, 112)
            .At(ui::TopLeft, {74, -74})
            .OnClick(self, &RainbowYarnPopup::InfoBtnPressed);

        // Both labels fill the same box. Open shows exactly one of them, so they never overlap on
        // screen.
        const kit::Widget words = kit::Box(popup, {kit::PopupInnerWidth, 140}, "words");
        self.countingText = kit::Label(words, "Win levels to activate the Rainbow Yarn!");
        self.activatedText = kit::Label(words, "It's active, and yours until you lose a level!");

        const kit::Widget bar =
            kit::ProgressBar(popup, {720, 84}).Into(self.progressBarFillImage, self.progressBarText);
        kit::Icon(bar, "star", 120).At(ui::Left);
        kit::Icon(bar, "rainbow_yarn", 130).At(ui::Right);
        kit::Space(popup);
        kit::Button(popup, "continueButton", "Continue").OnClick(self, &RainbowYarnPopup::ExitBtnPressed);

        // The exit button closes the popup and only then opens this panel, so the panel lives in
        // another layer instead of inside the popup.
        self.rainbowYarnInfoPanel = RainbowYarnInfoPanel::Build(kit::LayerRoot(kit::Layer::Rewards));
        // The mark carries the name of the tap area that closes the panel. Rename both together.
        self.rainbowYarnInfoPanel->node.Add<kit::OverlayMark>("closeButton");
        self.Wire(popup);
    });
}

Ref<RainbowYarnInfoPanel> RainbowYarnInfoPanel::Build(Node& parent) {
    const kit::Widget screen = kit::Group(parent, "RainbowYarnInfoPanel").Hidden();
    return AssembleOn<RainbowYarnInfoPanel>(screen, [](RainbowYarnInfoPanel& self, Node& root) {
        // Adds a part to the list of pop-in animations. The order of the calls is the order of the
        // list: title, then rows and arrows in turn, then the tap prompt. The backdrop is left out
        // and so does not pop in.
        const auto popsIn = [&](const kit::Widget& part) {
            self._animators.push_back({.Transform = part, .Duration = RainbowPopInSeconds});
        };
        kit::Backdrop(root);
        popsIn(kit::ScreenTitle(root, "Rainbow Yarn"));
        float y = 610;
        // Rows stand at 610, 210, -190 and -590. A step of 400 less the row's height of 290 leaves
        // a gap of 110, just enough for the arrow of 100, which for the first row stands at 610 -
        // 206 = 404.
        for (const Explanation& step : Explanations) {
            const kit::Widget row = kit::Felt(root, {960, 290}, step.color).At(0, y);
            kit::Disc(row, 220).At(ui::Left, {160, 0});
            kit::Icon(row, step.picture, 180).At(ui::Left, {160, 0});
            kit::Label(row, step.words).Size({600, 200}).At(130, 0);
            popsIn(row);
            // The last row is recognised by its address, so the loop must go on binding by
            // reference; a copy would never match and would leave an arrow under the last row.
            if (&step != std::end(Explanations) - 1) popsIn(kit::Icon(root, "arrow", 100).Turned(-90).At(0, y - 206));
            y -= 400;
        }
        popsIn(kit::TapPrompt(root));
        kit::TapArea(root, "closeButton").OnClick(self, &RainbowYarnInfoPanel::Hide);
    });
}

Ref<RainbowYarnRewardUI> RainbowYarnRewardUI::Build(Node& parent) {
    const kit::Widget screen = kit::Group(parent, "RainbowYarnRewardUI").Hidden();
    screen->Add<kit::OverlayMark>("fullScreenButton");
    return AssembleOn<RainbowYarnRewardUI>(screen, [&](RainbowYarnRewardUI& self, Node& root) {
        self.panelGroup = screen;
        self.blackScreen = kit::Backdrop(root);
        // The rays, halo and sparkles are children of the anchor, so switching it on or off shows
        // or hides them together. The yarn's picture is its sibling instead: it stays visible
        // while the anchor is off, and it can jump to the anchor's local position because both
        // have the same parent.
        const kit::Widget center = kit::Box(root, {760, 760}, "centerAnchor").At(0, 60).Into(self.centerAnchor);
        kit::Rays(center, 1100);
        kit::Halo(center, 800);
        kit::Group(center, "sparkles")->Add<ui::Particles>(RainbowYarnArt::Twinkle(), true);
        // The size given here is only a start, as Show fits the picture to the one it leaps from.
        kit::Icon(root, "rainbow_yarn", 100).Into(self.rewardImage, self.rewardCanvasGroup);

        self.titleHQText = HQText::Build(root, "Rainbow Yarn", 140, kit::Accent);
        kit::Widget(self.titleHQText).At(0, 680);
        self.amountText = kit::Label(root, {}, kit::ButtonSize).At(0, -500);
        self.tapText = kit::TapPrompt(root);
        // Made last so that it lies over everything else. Leave is a routine, so the tap has to
        // start it through the component.
        self.fullScreenButton =
            kit::TapArea(root, "fullScreenButton").OnClick(self, [&self] { self.StartRoutine(self.Leave()); });
    });
}

}  // namespace vintral::RainbowYarnSystem
