/*
 * Shows the advert-removal button while adverts apply and keeps its icon moving. The base class
 * slides it in and out; arrival starts the icon's routine, and the end of closing stops it and
 * hides the button. Purchases and advert-free periods reach it through DisabledNoAds and
 * EnabledNoAds.
 */
#include "game/menus/columns/NoAdsButton.h"

#include "engine/ui/Effects.h"
#include "game/economy/currencies/Inventory.h"
#include "game/kit/Kit.h"
#include "game/menus/UserInterface.h"
#include "game/popups/framework/PopUpManager.h"
#include "services/publisher/OlvendCore.h"

namespace vintral {

Ref<NoAdsButton> NoAdsButton::Build(Node& parent) {
    const kit::Widget face = BuildFace(parent, "noAdsButton", "no_ads", "No Ads", kit::Frame);
    return AssembleOn<NoAdsButton>(face, [&](NoAdsButton& self, Node&) {
        self._icon = face.OnClick(self, &NoAdsButton::PressedNoAdsIcon)["icon"];
        self._shine = self._icon->Add<ui::Shine>();
        self._shine->loop = false;
    });
}

bool NoAdsButton::IsUIActive() const {
    const auto publisher = OlvendSDK::OlvendCore::Instance();
    // Without a publisher instance, no advert-free period is assumed.
    return Inventory::NoAds.Value() != 1 && !(publisher && publisher->CheckAdFreePeriod()) &&
           !UserInterface::Instance()->GetRetryState();
}

void NoAdsButton::Open() {
    MainMenuColumnButtonBase::Open();
    // Closing left the node inactive, so it is switched on again here. This follows the base call,
    // which has marked the slide as playing and so keeps SetEnabled from snapping the button into
    // place.
    SetEnabled(IsUIActive());
}

void NoAdsButton::OnOpenComplete() {
    MainMenuColumnButtonBase::OnOpenComplete();
    StartIconAnimation();
}

void NoAdsButton::OnCloseComplete() {
    MainMenuColumnButtonBase::OnCloseComplete();
    DisabledNoAds();
}

void NoAdsButton::PressedNoAdsIcon() {
    PopUpManager::Instance()->OpenOrCloseNoAdsPopUp(true, false);
}

void NoAdsButton::DisabledNoAds() {
    StopAllRoutines();
    SetEnabled(false);
}

void NoAdsButton::EnabledNoAds() {
    SetEnabled(true);
    StartIconAnimation();
}

void NoAdsButton::StartIconAnimation() {
    if (!_animation && node.IsActive()) _animation = StartRoutine(AnimateIcon());
}

Routine NoAdsButton::AnimateIcon() {
    const auto tilt = [this](float degrees, float seconds) {
        return tween::LocalRotate(_icon, {0, 0, degrees}, seconds).Eased(Ease::InOutBack, 1);
    };
    for (;;) {
        // The tilts take 0.5 + 1 + 0.5 = 2 seconds, matching the growth and the wait below. The
        // second wait outlasts its 2-second shrink by one, so the icon rests before the 5-second
        // round repeats.
        tween::Sequence(this).Append(tilt(10, 0.5f)).Append(tilt(-10, 1)).Append(tilt(0, 0.5f));
        tween::Scale(_icon, 1.15f, 2).Eased(Ease::InOutSine);
        co_await Seconds(2);
        _shine->Play();
        tween::Scale(_icon, 1.0707f, 2).Eased(Ease::InOutSine);
        co_await Seconds(3);
    }
}

}  // namespace vintral
