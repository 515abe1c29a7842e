/*
 * Drives the home screen button from the timed offer manager's state and events. OnStart draws the
 * button if the manager is ready and subscribes to later changes; InitUI decides whether an offer
 * is shown, and the timer event refreshes the text. _isUIActive, set in InitUI, gates both the
 * text and the popup request made on opening.
 */
#include "game/offers/timed/TimedOfferMainMenuButton.h"

#include "game/foundation/slots/Orders.h"
#include "game/kit/Kit.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/offers/timed/TimedOfferManager.h"
#include "game/offers/timed/TimedOfferSystemPopUp.h"

namespace vintral {
namespace {

// From this many days left, no countdown is shown: an endless offer starts with 150 * 365 = 54750
// days, far above it.
constexpr double InfiniteDays = 365;

}  // namespace

Ref<TimedOfferMainMenuButton> TimedOfferMainMenuButton::Build(Node& parent, Ref<TimedOfferSystemPopUp> popup) {
    const kit::Widget face = BuildButtonFace(parent, "timedOfferButton");
    return AssembleOn<TimedOfferMainMenuButton>(face, [&](TimedOfferMainMenuButton& self, Node&) {
        self.timedOfferSystemPopUp = popup;
        self.Wire(face, popup);
    });
}

void TimedOfferMainMenuButton::OnCreate() {
    MainMenuOpening.Join("TimedOfferMainMenuButton.Open", *this, [this] { Open(); });
    MainMenuClosing.Join("TimedOfferMainMenuButton.Close", *this, [this] { Close(); });
    LandingContextParts.Join("TimedOfferManager", *this, [this](MainMenuLandingContext& context, MainMenu&) {
        context.TimedOfferPopup = timedOfferSystemPopUp;
    });
}

void TimedOfferMainMenuButton::OnStart() {
    const Ref<TimedOfferManager> manager = TimedOfferManager::Instance();
    if (manager && manager->IsInitialized) {
        InitUI();
    } else {
        SetEnabled(false);
    }
    TimedOfferManager::OnManagerInitialized.Subscribe(this, &TimedOfferMainMenuButton::InitUI);
    TimedOfferManager::OnNewOfferSet.Subscribe(this, &TimedOfferMainMenuButton::InitAndOpen);
    TimedOfferManager::OnOfferExpired.Subscribe(this, [this] { Close(); });
    TimedOfferManager::OnTimerChanged.Subscribe(this, &TimedOfferMainMenuButton::UpdateLabelText);
}

void TimedOfferMainMenuButton::InitUI() {
    const Ref<TimedOfferManager> manager = TimedOfferManager::Instance();
    _isUIActive = manager && manager->ShouldShowOffer();
    SetEnabled(_isUIActive);
    if (!_isUIActive) return;
    SetTheme(manager.Get());
    UpdateLabelText();
}

void TimedOfferMainMenuButton::InitAndOpen() {
    // Must come before Open, which reads the _isUIActive that InitUI sets.
    InitUI();
    Open();
}

void TimedOfferMainMenuButton::UpdateLabelText() {
    if (!_isUIActive) return;
    const Ref<TimedOfferManager> manager = TimedOfferManager::Instance();
    const TimeSpan remaining = manager ? manager->GetRemainingTime() : TimeSpan();
    if (remaining.TotalDays() >= InfiniteDays) return SetTimerText("See Offer!");
    // GetRemainingTime stops at zero, so an ended offer or a missing manager gives zero here and
    // closes the button; half a second left still gets a countdown.
    if (remaining.TotalHours() < 1 && remaining.TotalSeconds() <= 0) {
        SetTimerText("No Offer");
        return Close();
    }
    SetTimerText(TimedOfferSystemPopUp::RemainingText(remaining));
}

void TimedOfferMainMenuButton::OnFocus(bool focused) {
    // The manager's timer can wait 30 seconds between events, so the text is refreshed at once
    // when focus returns.
    if (focused) UpdateLabelText();
}

void TimedOfferMainMenuButton::Open() {
    MainMenuColumnButtonBase::Open();
    const Ref<TimedOfferManager> manager = TimedOfferManager::Instance();
    if (_isUIActive && manager && !manager->HasSeenTimedOfferPopup()) {
        TimedOfferManager::SchedulePopupForNextLanding(TimedOfferManager::ForcePopupReason::NewOffer);
    }
}

}  // namespace vintral
