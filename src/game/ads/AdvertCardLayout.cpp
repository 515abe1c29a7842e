/*
 * Builds the card's nodes once, hidden, and connects its buttons and the SDK's events to
 * AdvertCard. The references filled here are the ones that Play later switches, fills and
 * animates.
 */
#include "game/ads/AdvertCard.h"
#include "game/kit/Kit.h"
#include "services/mediation/sdk/LocalMediationSdk.h"

namespace vintral {
namespace {

constexpr Color Sky = Color::Hex(0x5cc4ee);
constexpr Color Meadow = Color::Hex(0x7fd87c);

/// A sheep on a hill. Gives the sheep.
kit::Widget AddPicture(const kit::Widget& frame) {
    kit::Rays(frame, 1300, colors::White.WithAlpha(0.55f)).At(0, -20);
    kit::Icon(frame, "☁️", 210).At(-270, 270);
    kit::Icon(frame, "☁️", 150).At(280, 210);
    // Both hills are centred below the picture's lower edge, which lies 380 under its middle for a
    // height of 760, so the clipped frame shows just their tops.
    kit::Disc(frame, 1100, Meadow.Lighter(0.25f)).At(-330, -660);
    kit::Disc(frame, 1400, Meadow).At(170, -830);
    kit::Icon(frame, "🌼", 110).At(-300, -270);
    kit::Icon(frame, "yarn_ball", 190).At(255, -220);
    return kit::Icon(frame, "🐑", 320).At(-20, -60);
}

}  // namespace

Ref<AdvertCard> AdvertCard::Build(Node& parent, mediation::LocalMediationSdk& sdk) {
    return Assemble<AdvertCard>(parent, "AdvertCard", [&](AdvertCard& self, Node& root) {
        // An interstitial starts just as the loading cover does, and must be in front of it.
        kit::LiftTo(kit::Layer::Loading, root);
        const kit::Widget screen = kit::Background(root, kit::Accent).Into(self.canvasGroup);
        kit::Tag(screen, "Ad", kit::Frame, {150, 84}).At(ui::TopLeft, {130, -150});
        // Usable from the start, unlike the continue button, so Leave can run before the advert is
        // watched and then reports ClosedEarly.
        kit::ExitButton(screen, "closeAdButton").At(ui::TopRight, {-120, -150}).OnClick(self, &AdvertCard::Leave);

        const kit::Widget panel = kit::Panel(screen, {kit::PopupWidth, 1300}, kit::Neutral).At(0, 170);
        kit::Ribbon(panel, "Woolly Break", kit::Frame).At(ui::Top, {0, -8});
        const kit::Widget picture = kit::Well(panel, {kit::PopupInnerWidth, 760}, Sky).At(ui::Top, {0, -520}).Clipped();
        self.sheep = AddPicture(picture);
        kit::TapArea(picture, "adPicture").OnClick(self, &AdvertCard::PokeSheep);
        kit::Label(panel, "An advert would play here", 68).At(ui::Bottom, {0, 290});
        kit::Label(panel, "This is a placeholder.\nNothing is being advertised.", kit::CaptionSize)
            .Colored(kit::FadedInk)
            .At(ui::Bottom, {0, 165});

        // Shares its place at (0, -720) with the continue button; Play keeps one of the two active
        // at a time. The bar and the hint are children, so they vanish with it.
        const kit::Widget waiting = kit::Box(screen, {kit::PopupWidth, 220}).At(0, -720).Into(self.waiting);
        kit::ProgressBar(waiting, {kit::PopupInnerWidth, 84}, kit::Reward)
            .At(0, 50)
            .Into(self.progressBar, self.countdownText);
        self.hintText = kit::Label(waiting).At(0, -60);
        kit::Button(screen, "adDoneButton", "Continue")
            .At(0, -720)
            .Into(self.continueButton, self.continueText)
            .OnClick(self, &AdvertCard::Leave);

        // Sound is held, so their clicks would be heard only afterwards.
        for (const auto& button : root.GetAllInChildren<ui::Button>(Inactive::Include)) button->silent = true;
        // Leave and PokeSheep call through this reference, so it must be set before the card can
        // open.
        self.sdk = sdk;
        sdk.OnAdvertOpened.Subscribe(&self, &AdvertCard::Open);
        sdk.OnAdvertClosed.Subscribe(&self, &AdvertCard::Close);
        // Inactive until OnAdvertOpened calls Open, which activates the node before it starts the
        // routine.
        root.SetActive(false);
    });
}

}  // namespace vintral
