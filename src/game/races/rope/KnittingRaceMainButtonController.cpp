/*
 * Drives the rope race's home button and links it to the race's two screens. The shared base
 * decides what a tap or a change of state should do and reaches the popup and the run view through
 * the small overrides here. TimerLoop is the heartbeat: it turns the manager's remaining time into
 * the label text, and asks the manager for a new state when that time runs out. Both screen
 * references may be null, so they are tested before use.
 */
#include "game/races/rope/KnittingRaceMainButtonController.h"

#include "game/foundation/slots/Orders.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/races/rope/KnittingRaceLandingSteps.h"
#include "game/races/rope/KnittingRaceLook.h"
#include "game/races/rope/KnittingRacePopup.h"
#include "game/races/rope/KnittingRaceRunView.h"
#include "game/races/weekly/WeeklyRaceMainButtonImpl.h"

namespace vintral {

// The base's member bodies come from the Impl header, so this line compiles them for the rope race
// here, and other files need only the plain header.
template class WeeklyRaceMainButton<KnittingRaceManager>;

Ref<KnittingRaceMainButtonController> KnittingRaceMainButtonController::Build(Node& parent,
                                                                              Ref<KnittingRacePopup> popup,
                                                                              Ref<KnittingRaceRunView> runView) {
    const WeeklyRaceLook look = KnittingRaceLook();
    const kit::Widget face = BuildFace(parent, "knittingRaceButton", look.picture, "Start!", look.color);
    return AssembleOn<KnittingRaceMainButtonController>(face, [&](KnittingRaceMainButtonController& self, Node&) {
        self.knittingRacePopup = popup;
        self.knittingRaceRunView = runView;
        self.Lay(face);
    });
}

void KnittingRaceMainButtonController::OnCreate() {
    MainMenuOpening.Join("KnittingRaceMainButtonController.Open", *this, [this] { Open(); });
    MainMenuClosing.Join("KnittingRaceMainButtonController.Close", *this, [this] { Close(); });
    // The fields are read when a landing context is filled, not when this handler joins, so the
    // context gets the screens that Build has stored by then.
    LandingContextParts.Join("KnittingRaceManager", *this, [this](MainMenuLandingContext& context, MainMenu&) {
        context.KnittingRaceMainButtonController = *this;
        context.KnittingRacePopup = knittingRacePopup;
        context.KnittingRaceRunView = knittingRaceRunView;
    });
    // The order takes a factory rather than a step, so each call makes a fresh step that carries
    // nothing over from an earlier landing.
    LandingStepOrder.Join("KnittingRaceRewardLandingStep", *this,
                          [] { return std::make_unique<KnittingRaceRewardLandingStep>(); });
    LandingStepOrder.Join("KnittingRaceForcePopupShowStep", *this,
                          [] { return std::make_unique<KnittingRaceForcePopupShowStep>(); });
}

bool KnittingRaceMainButtonController::TryGetCountdown(TimeSpan& remaining) const {
    return _manager && _manager->TryGetActiveRemaining(remaining);
}

// Each screen is tested by itself, so the text still reaches the one that is open when the other
// is closed or absent.
void KnittingRaceMainButtonController::PassTimeText(const std::string& timeText) {
    if (knittingRacePopup && knittingRacePopup->IsOpen()) knittingRacePopup->SetUpperTimeText(timeText);
    if (knittingRaceRunView && knittingRaceRunView->IsOpen()) knittingRaceRunView->SetUpperTimeText(timeText);
}

bool KnittingRaceMainButtonController::IsRunViewOpen() const {
    return knittingRaceRunView && knittingRaceRunView->IsOpen();
}

void KnittingRaceMainButtonController::CloseRunView() {
    if (knittingRaceRunView && knittingRaceRunView->IsOpen()) knittingRaceRunView->Close();
}

void KnittingRaceMainButtonController::OpenRunView() {
    if (knittingRaceRunView) knittingRaceRunView->Open(false);
}

void KnittingRaceMainButtonController::OpenPopup() {
    if (knittingRacePopup) knittingRacePopup->Open();
}

void KnittingRaceMainButtonController::RefreshOpenPopup() {
    if (knittingRacePopup && knittingRacePopup->IsOpen()) knittingRacePopup->RefreshUI();
}

// Runs without end, and each path through the body waits before the next pass; a new branch must
// wait too, or the loop would spin without giving way.
Routine KnittingRaceMainButtonController::TimerLoop() {
    for (;;) {
        TakeTurnedWindow();
        TimeSpan remaining;
        if (_manager && _manager->CurrentState() == CycleState::Active && _manager->TryGetActiveRemaining(remaining)) {
            // Cleared on each pass that finds a running window, so that the end of this window
            // counts as not yet handled.
            _windowGoneHandled = false;
            SetTimerText(TimeDisplayFormatter::FormatRemaining(remaining));
            // At zero the state is refreshed at once and the button's visibility follows the
            // result. The short wait then lets the next pass read the new state, instead of
            // relying on a wait computed from a remaining time of zero or less.
            if (remaining <= TimeSpan()) {
                _manager->RefreshStateNow();
                UpdateVisibilityByState(_manager->CurrentState());
                co_await Seconds(WAIT_1);
            } else {
                co_await Seconds(WaitFor(remaining));
            }
            continue;
        }
        // Reached with no manager, outside the active state or with no remaining time to read: the
        // label is emptied and the check repeats at the short interval, so a new window is picked
        // up.
        SetTimerText({});
        HandleWindowGone();
        co_await Seconds(WAIT_1);
    }
}

}  // namespace vintral
