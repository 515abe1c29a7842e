/*
 * Shows the scheduled offer on the home screen and keeps it in step with ScheduledOfferManager. It
 * builds the shared button face, hands its popup to the landing context, and subscribes to the
 * manager's events once the manager is initialised. From then on, state and offer changes decide
 * whether the button is enabled, timer ticks rewrite the countdown, and expiry closes it. Opening
 * the button can also ask for the popup at the next landing.
 */
#include "game/offers/scheduled/ScheduledOfferMainMenuButton.h"

#include "game/foundation/slots/Orders.h"
#include "game/foundation/time/TimeDisplayFormatter.h"
#include "game/kit/Kit.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/offers/scheduled/ScheduledOfferManager.h"
#include "game/offers/scheduled/ScheduledOfferPopUp.h"

namespace vintral {

Ref<ScheduledOfferMainMenuButton> ScheduledOfferMainMenuButton::Build(Node& parent, Ref<ScheduledOfferPopUp> popup) {
    const kit::Widget face = BuildButtonFace(parent, "scheduledOfferButton");
    return AssembleOn<ScheduledOfferMainMenuButton>(face, [&](ScheduledOfferMainMenuButton& self, Node&) {
        self.scheduledOfferPopUp = popup;
        self.Wire(face, popup);
    });
}

void ScheduledOfferMainMenuButton::OnCreate() {
    MainMenuOpening.Join("ScheduledOfferMainMenuButton.Open", *this, [this] { Open(); });
    MainMenuClosing.Join("ScheduledOfferMainMenuButton.Close", *this, [this] { Close(); });
    LandingContextParts.Join("ScheduledOfferManager", *this, [this](MainMenuLandingContext& context, MainMenu&) {
        context.ScheduledOfferPopup = scheduledOfferPopUp;
    });
}

void ScheduledOfferMainMenuButton::OnStart() {
    TryActivateUI();
    const Ref<ScheduledOfferManager> manager = ScheduledOfferManager::Instance();
    // A manager that is already initialised has raised its event before this button could
    // subscribe, so the set-up runs directly.
    if (manager && manager->IsInitialized) return InitController();
    ScheduledOfferManager::OnManagerInitialized.Subscribe(this, &ScheduledOfferMainMenuButton::InitController);
}

void ScheduledOfferMainMenuButton::InitController() {
    // Both OnStart and the event lead here; the flag keeps a repeated call from subscribing the
    // handlers twice.
    if (std::exchange(_hasController, true)) return;
    ScheduledOfferManager::OnTimerChanged.Subscribe(this, &ScheduledOfferMainMenuButton::UpdateLabelText);
    ScheduledOfferManager::OnStateChanged.Subscribe(this, &ScheduledOfferMainMenuButton::TryActivateUI);
    ScheduledOfferManager::OnNewOfferSet.Subscribe(this, &ScheduledOfferMainMenuButton::TryActivateUI);
    ScheduledOfferManager::OnOfferExpired.Subscribe(this, [this] { Close(); });
    TryActivateUI();
}

void ScheduledOfferMainMenuButton::TryActivateUI() {
    const Ref<ScheduledOfferManager> manager = ScheduledOfferManager::Instance();
    // Set before the label is updated, as UpdateLabelText returns at once while this is false.
    _isUIActive = manager && manager->ShouldShowSystem();
    SetEnabled(_isUIActive);
    if (!_isUIActive) return;
    SetTheme(manager.Get());
    UpdateLabelText();
}

void ScheduledOfferMainMenuButton::UpdateLabelText() {
    if (!_isUIActive) return;
    TimeSpan remaining;
    const Ref<ScheduledOfferManager> manager = ScheduledOfferManager::Instance();
    // No manager or no active window counts as zero time left, which also closes the button below.
    if (!manager || !manager->TryGetActiveRemaining(remaining)) remaining = TimeSpan();
    SetTimerText(TimeDisplayFormatter::FormatRemaining(remaining));
    if (remaining == TimeSpan()) Close();
}

void ScheduledOfferMainMenuButton::OnFocus(bool focused) {
    if (focused) UpdateLabelText();
}

void ScheduledOfferMainMenuButton::Open() {
    MainMenuColumnButtonBase::Open();
    const Ref<ScheduledOfferManager> manager = ScheduledOfferManager::Instance();
    // An offer whose popup was already seen is not scheduled again from here.
    if (_isUIActive && manager && !manager->HasSeenScheduledOfferPopup()) {
        ScheduledOfferManager::SchedulePopupForNextLanding(ScheduledOfferManager::ForcePopupReason::NewOffer);
    }
}

}  // namespace vintral
