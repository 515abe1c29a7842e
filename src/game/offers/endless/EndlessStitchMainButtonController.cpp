#include "game/offers/endless/EndlessStitchMainButtonController.h"

#include "engine/ui/Text.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/time/TimeDisplayFormatter.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/offers/endless/EndlessStitchManager.h"
#include "game/offers/endless/EndlessStitchPopup.h"
#include "game/offers/weekly/ForcedPopupRule.h"

namespace vintral {

void EndlessStitchMainButtonController::OnCreate() {
    MainMenuOpening.Join("EndlessStitchMainButtonController.Open", *this, [this] { Open(); });
    MainMenuClosing.Join("EndlessStitchMainButtonController.Close", *this, [this] { Close(); });
    LandingContextParts.Join("EndlessStitchManager", *this, [this](MainMenuLandingContext& context, MainMenu&) {
        context.EndlessStitchPopup = endlessStitchPopup;
    });
}

void EndlessStitchMainButtonController::OnStart() {
    const Ref<EndlessStitchManager> manager = EndlessStitchManager::Instance();
    if (manager && manager->IsInitialized) {
        TakeManager();
    } else {
        SetEnabled(false);
        EndlessStitchManager::OnManagerInitialized.Subscribe(this, &EndlessStitchMainButtonController::TakeManager);
    }
}

void EndlessStitchMainButtonController::OnDestroy() {
    StopCountdown();
}

void EndlessStitchMainButtonController::TakeManager() {
    EndlessStitchManager::OnManagerInitialized.Unsubscribe(this, &EndlessStitchMainButtonController::TakeManager);
    if (std::exchange(_hasManager, true)) return;
    EndlessStitchManager::OnStateChanged.Subscribe(this, &EndlessStitchMainButtonController::OnStateChanged);
    EndlessStitchManager::OnProgressChanged.Subscribe(this, [this](int) { UpdateBadge(); });
    InitUI();
    StartOrStopCountdown();
}

void EndlessStitchMainButtonController::InitUI() {
    const Ref<EndlessStitchManager> manager = EndlessStitchManager::Instance();
    _isUIActive = manager && manager->ShouldShowSystem();
    SetEnabled(_isUIActive);
    UpdateBadge();
}

void EndlessStitchMainButtonController::Open() {
    MainMenuColumnButtonBase::Open();
    const Ref<EndlessStitchManager> manager = EndlessStitchManager::Instance();
    if (_isUIActive && manager && !manager->HasSeenPopup()) {
        EndlessStitchManager::SchedulePopupForNextLanding(EndlessStitchManager::ForcePopupReason::FirstUnlock);
    }
}

void EndlessStitchMainButtonController::StartOrStopCountdown() {
    const Ref<EndlessStitchManager> manager = EndlessStitchManager::Instance();
    if (!_isUIActive || !manager || manager->CurrentState() != CycleState::Active) {
        StopCountdown();
        SetLabel({});
        return;
    }
    if (!_timerRoutine) _timerRoutine = StartRoutine(Countdown());
}

void EndlessStitchMainButtonController::StopCountdown() {
    _timerRoutine.Stop();
    if (endlessStitchPopup && endlessStitchPopup->IsOpen()) endlessStitchPopup->UpdateTimerText({});
}

void EndlessStitchMainButtonController::SetLabel(const std::string& text) {
    label->SetText(text);
    if (endlessStitchPopup && endlessStitchPopup->IsOpen()) endlessStitchPopup->UpdateTimerText(text);
}

Routine EndlessStitchMainButtonController::Countdown() {
    for (;;) {
        const Ref<EndlessStitchManager> manager = EndlessStitchManager::Instance();
        if (!manager || manager->CurrentState() != CycleState::Active) {
            SetLabel({});
            co_await Seconds(1);
            continue;
        }
        TimeSpan remaining;
        const bool isKnown = manager->TryGetActiveRemaining(remaining);
        if (isKnown) SetLabel(TimeDisplayFormatter::FormatRemaining(remaining));
        // Active with no time left to tell means that the window has run out, as when it tells zero.
        if (!isKnown || remaining <= TimeSpan()) {
            if (!isKnown) SetLabel({});
            manager->RecalculateState();
            ApplyVisibility(manager->CurrentState());
            co_await Seconds(1);
        } else {
            co_await Seconds(CountdownRefreshSeconds(remaining));
        }
    }
}

void EndlessStitchMainButtonController::OnStateChanged(CycleState state) {
    ApplyVisibility(state);
    StartOrStopCountdown();
    UpdateBadge();
}

void EndlessStitchMainButtonController::ApplyVisibility(CycleState state) {
    const Ref<EndlessStitchManager> manager = EndlessStitchManager::Instance();
    const bool isShown = state == CycleState::Active && manager && manager->ShouldShowSystem();
    if (!isShown) {
        if (endlessStitchPopup && endlessStitchPopup->IsOpen()) endlessStitchPopup->Close();
        StopCountdown();
        SetLabel({});
    }
    _isUIActive = isShown;
    SetEnabled(isShown);
}

void EndlessStitchMainButtonController::UpdateBadge() {
    const Ref<EndlessStitchManager> manager = EndlessStitchManager::Instance();
    const int count = manager && _isUIActive && manager->CurrentState() == CycleState::Active
                          ? manager->GetFreeCardCountUntilPurchasable()
                          : 0;
    badgeRoot->SetActive(count > 0);
    if (count > 0) badgeCountText->SetText(std::to_string(count));
}

void EndlessStitchMainButtonController::OnSelfButtonClicked() {
    AudioManager::Instance()->PlaySound(SoundName::ButtonTap);
    const Ref<EndlessStitchManager> manager = EndlessStitchManager::Instance();
    if (!manager || manager->CurrentState() != CycleState::Active || endlessStitchPopup->IsOpen()) return;
    endlessStitchPopup->Open();
    endlessStitchPopup->UpdateTimerText(label->GetText());
}

}  // namespace vintral
