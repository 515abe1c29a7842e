/*
 * Answers the shared home button's questions about the coin rush by asking ProgressOfferManager
 * afresh each time, and joins the menu's opening, closing and landing. Nothing about the cycle is
 * stored here; the popup is the one thing the button holds.
 */
#include "game/offers/coinrush/ProgressOfferMainButtonController.h"

#include "game/foundation/slots/Orders.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/offers/coinrush/ProgressOfferManager.h"
#include "game/offers/coinrush/ProgressOfferPopup.h"

namespace vintral {

void ProgressOfferMainButtonController::OnCreate() {
    MainMenuOpening.Join("ProgressOfferMainButtonController.Open", *this, [this] { Open(); });
    MainMenuClosing.Join("ProgressOfferMainButtonController.Close", *this, [this] { Close(); });
    // This is how the forced popup step finds the popup: it reads it from the landing context.
    LandingContextParts.Join("ProgressOfferManager", *this, [this](MainMenuLandingContext& context, MainMenu&) {
        context.ProgressOfferPopup = progressOfferPopup;
    });
}

bool ProgressOfferMainButtonController::IsManagerInitialized() const {
    const Ref<ProgressOfferManager> manager = ProgressOfferManager::Instance();
    return manager && manager->IsInitialized;
}

Event<>& ProgressOfferMainButtonController::ManagerInitialized() const {
    return ProgressOfferManager::OnManagerInitialized;
}

void ProgressOfferMainButtonController::FollowManager() {
    ProgressOfferManager::OnStateChanged.Subscribe(this, &ProgressOfferMainButtonController::OnStateChanged);
}

// Unclaimed tiers count whether reached or not, so during an active cycle the button leaves only
// once the last tier is claimed.
bool ProgressOfferMainButtonController::IsShown() const {
    const Ref<ProgressOfferManager> manager = ProgressOfferManager::Instance();
    return manager && manager->ShouldShowSystem() && manager->HasAnyUnclaimedTiers();
}

std::optional<CycleState> ProgressOfferMainButtonController::State() const {
    const Ref<ProgressOfferManager> manager = ProgressOfferManager::Instance();
    return manager ? std::optional(manager->CurrentState()) : std::nullopt;
}

bool ProgressOfferMainButtonController::TryGetActiveRemaining(TimeSpan& remaining) const {
    return ProgressOfferManager::Instance()->TryGetActiveRemaining(remaining);
}

bool ProgressOfferMainButtonController::IsNewCycleDue() const {
    const Ref<ProgressOfferManager> manager = ProgressOfferManager::Instance();
    return manager && manager->IsNewCycleDue();
}

void ProgressOfferMainButtonController::RecalculateState() {
    ProgressOfferManager::Instance()->RecalculateState();
}

// Counts tiers reached but not yet claimed: with three reached and one of them claimed, the badge
// shows 2.
int ProgressOfferMainButtonController::BadgeCount() const {
    const Ref<ProgressOfferManager> manager = ProgressOfferManager::Instance();
    int count = 0;
    if (!manager) return count;
    for (const auto& tier : manager->GetTiersOrdered()) {
        if (manager->IsTierReached(tier) && !manager->IsTierClaimed(tier.id)) ++count;
    }
    return count;
}

void ProgressOfferMainButtonController::RequestPopupIfUnseen() {
    const Ref<ProgressOfferManager> manager = ProgressOfferManager::Instance();
    // The request is for the next landing, and a popup already seen is not asked for again.
    if (manager && !manager->HasSeenPopup()) {
        ProgressOfferManager::SchedulePopupForNextLanding(ProgressOfferManager::ForcePopupReason::FirstUnlock);
    }
}

Ref<PopUpBase> ProgressOfferMainButtonController::Popup() const {
    return progressOfferPopup;
}

void ProgressOfferMainButtonController::ShowPopupTimer(const std::string& text) {
    progressOfferPopup->UpdateTimerText(text);
}

}  // namespace vintral
