/*
 * Answers the questions of the shared offer button from the endless stitch's manager, and passes
 * the manager's events on to the button. A state change reaches OnStateChanged, while progress
 * along the chain refreshes just the badge. The popup built with the button is also put into the
 * landing context, where the forced popup step looks for it.
 */
#include "game/offers/endless/EndlessStitchMainButtonController.h"

#include "game/foundation/slots/Orders.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/offers/endless/EndlessStitchManager.h"
#include "game/offers/endless/EndlessStitchPopup.h"

namespace vintral {

void EndlessStitchMainButtonController::OnCreate() {
    MainMenuOpening.Join("EndlessStitchMainButtonController.Open", *this, [this] { Open(); });
    MainMenuClosing.Join("EndlessStitchMainButtonController.Close", *this, [this] { Close(); });
    LandingContextParts.Join("EndlessStitchManager", *this, [this](MainMenuLandingContext& context, MainMenu&) {
        context.EndlessStitchPopup = endlessStitchPopup;
    });
}

bool EndlessStitchMainButtonController::IsManagerInitialized() const {
    const Ref<EndlessStitchManager> manager = EndlessStitchManager::Instance();
    return manager && manager->IsInitialized;
}

Event<>& EndlessStitchMainButtonController::ManagerInitialized() const {
    // The event belongs to the class and not to an instance, so it can be subscribed to before a
    // manager exists.
    return EndlessStitchManager::OnManagerInitialized;
}

void EndlessStitchMainButtonController::FollowManager() {
    EndlessStitchManager::OnStateChanged.Subscribe(this, &EndlessStitchMainButtonController::OnStateChanged);
    EndlessStitchManager::OnProgressChanged.Subscribe(this, [this](int) { UpdateBadge(); });
}

bool EndlessStitchMainButtonController::IsShown() const {
    const Ref<EndlessStitchManager> manager = EndlessStitchManager::Instance();
    return manager && manager->ShouldShowSystem();
}

std::optional<CycleState> EndlessStitchMainButtonController::State() const {
    const Ref<EndlessStitchManager> manager = EndlessStitchManager::Instance();
    // No value means that there is no manager yet, which is not the same as a manager in the
    // Locked state.
    return manager ? std::optional(manager->CurrentState()) : std::nullopt;
}

bool EndlessStitchMainButtonController::TryGetActiveRemaining(TimeSpan& remaining) const {
    return EndlessStitchManager::Instance()->TryGetActiveRemaining(remaining);
}

bool EndlessStitchMainButtonController::IsNewCycleDue() const {
    const Ref<EndlessStitchManager> manager = EndlessStitchManager::Instance();
    return manager && manager->IsNewCycleDue();
}

void EndlessStitchMainButtonController::RecalculateState() {
    EndlessStitchManager::Instance()->RecalculateState();
}

int EndlessStitchMainButtonController::BadgeCount() const {
    const Ref<EndlessStitchManager> manager = EndlessStitchManager::Instance();
    // Outside an active cycle the badge is zero, whatever the chain holds. With Free, Free, Paid
    // ahead it shows 2, and 1 after the first card is taken.
    if (!manager || !IsUIActive() || manager->CurrentState() != CycleState::Active) return 0;
    return manager->GetFreeCardCountUntilPurchasable();
}

void EndlessStitchMainButtonController::RequestPopupIfUnseen() {
    const Ref<EndlessStitchManager> manager = EndlessStitchManager::Instance();
    if (manager && !manager->HasSeenPopup()) {
        // This only leaves a request for the next landing. The popup counts as seen when the
        // landing step takes the request, so calling this again before then just stores the same
        // reason.
        EndlessStitchManager::SchedulePopupForNextLanding(EndlessStitchManager::ForcePopupReason::FirstUnlock);
    }
}

Ref<PopUpBase> EndlessStitchMainButtonController::Popup() const {
    return endlessStitchPopup;
}

void EndlessStitchMainButtonController::ShowPopupTimer(const std::string& text) {
    endlessStitchPopup->UpdateTimerText(text);
}

}  // namespace vintral
