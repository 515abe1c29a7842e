#include "game/offers/coinrush/ProgressOfferMainButtonController.h"

#include "engine/ui/Text.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/time/TimeDisplayFormatter.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/offers/coinrush/ProgressOfferManager.h"
#include "game/offers/coinrush/ProgressOfferPopup.h"
#include "game/offers/weekly/ForcedPopupRule.h"

namespace vintral {

void ProgressOfferMainButtonController::OnCreate() {
    MainMenuOpening.Join("ProgressOfferMainButtonController.Open", *this, [this] { Open(); });
    MainMenuClosing.Join("ProgressOfferMainButtonController.Close", *this, [this] { Close(); });
    LandingContextParts.Join("ProgressOfferManager", *this, [this](MainMenuLandingContext& context, MainMenu&) {
        context.ProgressOfferPopup = progressOfferPopup;
    });
}

void ProgressOfferMainButtonController::OnStart() {
    const Ref<ProgressOfferManager> manager = ProgressOfferManager::Instance();
    if (manager && manager->IsInitialized) {
        TakeManager();
    } else {
        SetEnabled(false);
        ProgressOfferManager::OnManagerInitialized.Subscribe(this, &ProgressOfferMainButtonController::TakeManager);
    }
}

void ProgressOfferMainButtonController::OnDestroy() {
    StopCountdown();
}

void ProgressOfferMainButtonController::TakeManager() {
    ProgressOfferManager::OnManagerInitialized.Unsubscribe(this, &ProgressOfferMainButtonController::TakeManager);
    if (std::exchange(_hasManager, true)) return;
    ProgressOfferManager::OnStateChanged.Subscribe(this, &ProgressOfferMainButtonController::OnStateChanged);
    InitUI();
    StartOrStopCountdown();
}

void ProgressOfferMainButtonController::InitUI() {
    const Ref<ProgressOfferManager> manager = ProgressOfferManager::Instance();
    _isUIActive = manager && manager->ShouldShowSystem() && manager->HasAnyUnclaimedTiers();
    SetEnabled(_isUIActive);
    if (_isUIActive) UpdateBadge();
}

void ProgressOfferMainButtonController::Open() {
    MainMenuColumnButtonBase::Open();
    const Ref<ProgressOfferManager> manager = ProgressOfferManager::Instance();
    if (_isUIActive && manager && !manager->HasSeenPopup()) {
        ProgressOfferManager::SchedulePopupForNextLanding(ProgressOfferManager::ForcePopupReason::FirstUnlock);
    }
}

void ProgressOfferMainButtonController::StartOrStopCountdown() {
    const Ref<ProgressOfferManager> manager = ProgressOfferManager::Instance();
    if (!_isUIActive || !manager) {
        StopCountdown();
        SetLabel({});
        UpdateBadge();
        return;
    }
    if (manager->CurrentState() != CycleState::Active) {
        StopCountdown();
        SetLabel({});
        return;
    }
    if (!_timerRoutine) _timerRoutine = StartRoutine(Countdown());
}

void ProgressOfferMainButtonController::StopCountdown() {
    _timerRoutine.Stop();
    if (progressOfferPopup && progressOfferPopup->IsOpen()) progressOfferPopup->UpdateTimerText({});
}

void ProgressOfferMainButtonController::SetLabel(const std::string& text) {
    label->SetText(text);
    if (progressOfferPopup && progressOfferPopup->IsOpen()) progressOfferPopup->UpdateTimerText(text);
}

Routine ProgressOfferMainButtonController::Countdown() {
    for (;;) {
        const Ref<ProgressOfferManager> manager = ProgressOfferManager::Instance();
        TimeSpan remaining;
        if (!manager || manager->CurrentState() != CycleState::Active || !manager->TryGetActiveRemaining(remaining)) {
            SetLabel({});
            UpdateBadge();
            co_await Seconds(1);
            continue;
        }
        SetLabel(TimeDisplayFormatter::FormatRemaining(remaining));
        UpdateBadge();
        if (remaining <= TimeSpan()) {
            manager->RecalculateState();
            ApplyVisibility(manager->CurrentState());
            co_await Seconds(1);
        } else {
            co_await Seconds(CountdownRefreshSeconds(remaining));
        }
    }
}

void ProgressOfferMainButtonController::OnStateChanged(CycleState state) {
    StartOrStopCountdown();
    ApplyVisibility(state);
    UpdateBadge();
}

void ProgressOfferMainButtonController::ApplyVisibility(CycleState state) {
    const Ref<ProgressOfferManager> manager = ProgressOfferManager::Instance();
    if (state == CycleState::Active && manager && manager->ShouldShowSystem() && manager->HasAnyUnclaimedTiers()) {
        _isUIActive = true;
        SetEnabled(true);
        return;
    }
    if (progressOfferPopup && progressOfferPopup->IsOpen()) progressOfferPopup->Close();
    StopCountdown();
    SetLabel({});
    _isUIActive = false;
    SetEnabled(false);
}

void ProgressOfferMainButtonController::UpdateBadge() {
    const Ref<ProgressOfferManager> manager = ProgressOfferManager::Instance();
    int count = 0;
    if (manager) {
        for (const auto& tier : manager->GetTiersOrdered()) {
            if (manager->IsTierReached(tier) && !manager->IsTierClaimed(tier.id)) ++count;
        }
    }
    badgeRoot->SetActive(count > 0);
    badgeCountText->SetText(count > 0 ? std::to_string(count) : std::string());
}

void ProgressOfferMainButtonController::OnSelfButtonClicked() {
    AudioManager::Instance()->PlaySound(SoundName::ButtonTap);
    const Ref<ProgressOfferManager> manager = ProgressOfferManager::Instance();
    if (!manager || manager->CurrentState() != CycleState::Active || progressOfferPopup->IsOpen()) return;
    progressOfferPopup->Open();
    progressOfferPopup->UpdateTimerText(label->GetText());
}

}  // namespace vintral
