/*
 * Shows the watch party's button while its window is active, keeps the time left up to date and
 * bobs the icon. OnStart waits for the manager to initialize, and FollowManager then subscribes to
 * its events and decides visibility. That is the only place where _isUIActive turns true; later
 * state changes can refresh or close the button but not bring it back. Opening the button asks for
 * the introduction if it has not been seen, and a tap opens the popup.
 */
#include "game/events/watchparty/WatchPartyMainButtonController.h"

#include "engine/ui/Effects.h"
#include "engine/ui/Text.h"
#include "game/events/watchparty/WatchPartyForcePopupShowStep.h"
#include "game/events/watchparty/WatchPartyManager.h"
#include "game/events/watchparty/WatchPartyPopUp.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/foundation/time/TimeDisplayFormatter.h"
#include "game/landing/MainMenuLandingContext.h"

namespace vintral {
namespace {

constexpr float IconRest = 2;
constexpr float IconRise = 15;
constexpr float IconGrow = 1.1f;
constexpr float IconMoveSeconds = 0.4f;
constexpr float IconHold = 0.2f;

}  // namespace

void WatchPartyMainButtonController::OnCreate() {
    MainMenuOpening.Join("WatchPartyMainButtonController.Open", *this, [this] { Open(); });
    MainMenuClosing.Join("WatchPartyMainButtonController.Close", *this, [this] { Close(); });
    // Puts the popup into the landing context, where WatchPartyForcePopupShowStep looks for it.
    LandingContextParts.Join("WatchPartyManager", *this, [this](MainMenuLandingContext& context, MainMenu&) {
        context.WatchPartyPopUp = watchPartyPopUp;
    });
    LandingStepOrder.Join("WatchPartyForcePopupShowStep", *this,
                          [] { return std::make_unique<WatchPartyForcePopupShowStep>(); });
}

void WatchPartyMainButtonController::OnStart() {
    const Ref<WatchPartyManager> manager = WatchPartyManager::Instance();
    // Which of the two starts first is not fixed: an initialized manager has already raised its
    // event, so waiting for it here would leave the button unset.
    if (manager && manager->IsInitialized()) return FollowManager();
    WatchPartyManager::OnManagerInitialized.Subscribe(this, [this] {
        // Dropped on the first call, so that a second raise cannot repeat FollowManager's
        // subscriptions.
        WatchPartyManager::OnManagerInitialized.Unsubscribe(this);
        FollowManager();
    });
}

void WatchPartyMainButtonController::FollowManager() {
    _manager = WatchPartyManager::Instance();
    WatchPartyManager::OnStateChanged.Subscribe(this, &WatchPartyMainButtonController::RefreshVisibility);
    WatchPartyManager::OnAllStagesCompleted.Subscribe(this, &WatchPartyMainButtonController::RefreshVisibility);
    WatchPartyManager::OnCycleExpired.Subscribe(this, &WatchPartyMainButtonController::RefreshVisibility);
    WatchPartyManager::OnTimerChanged.Subscribe(this, [this] {
        if (_isUIActive) RefreshTimer();
    });
    // Read after subscribing. A party that is locked, waiting or completed leaves the button
    // disabled from the start.
    _isUIActive = _manager && _manager->ShouldShowSystem();
    SetEnabled(_isUIActive);
    if (_isUIActive) RefreshTimer();
}

void WatchPartyMainButtonController::RefreshVisibility() {
    if (_manager && _manager->ShouldShowSystem()) return RefreshTimer();
    // The text is cleared before the closing animation, so no stale time is seen while the button
    // goes.
    if (timerText) timerText->SetText({});
    Close();
}

void WatchPartyMainButtonController::RefreshTimer() {
    if (!timerText) return;
    engine::TimeSpan remaining;
    // The checks run left to right, and remaining is filled by the last one; it is used only when
    // the whole chain holds.
    const bool shows = _manager && _manager->CurrentState() == CycleState::Active &&
                       !_manager->AreAllStagesCompleted() && _manager->TryGetActiveRemaining(remaining);
    timerText->SetText(shows ? TimeDisplayFormatter::FormatRemaining(remaining) : std::string());
}

void WatchPartyMainButtonController::Open() {
    MainMenuColumnButtonBase::Open();
    // Before the menu builds its landing, so that this landing takes the request.
    if (_isUIActive && _manager && !_manager->HasSeenPopup()) {
        WatchPartyManager::SchedulePopupForNextLanding(WatchPartyManager::ForcePopupReason::FirstUnlock);
    }
}

void WatchPartyMainButtonController::OnOpenComplete() {
    MainMenuColumnButtonBase::OnOpenComplete();
    StartIconAnimation();
}

void WatchPartyMainButtonController::OnCloseComplete() {
    MainMenuColumnButtonBase::OnCloseComplete();
    // Disabled only once the closing has finished. With _isUIActive false, later timer events no
    // longer touch the text.
    SetEnabled(false);
    _isUIActive = false;
}

void WatchPartyMainButtonController::OpenPopUp() {
    if (!_manager) return;
    AudioManager::Instance()->PlaySound(SoundName::ButtonTap);
    HapticManager::Instance()->PlaySoft();
    // The tap has sounded already, but the popup stays shut if the window ended or the ladder was
    // completed in the meantime.
    if (_manager->ShouldShowSystem() && _manager->CurrentState() == CycleState::Active && watchPartyPopUp) {
        RefreshTimer();
        watchPartyPopUp->Open();
    }
}

void WatchPartyMainButtonController::StartIconAnimation() {
    if (!icon) return;
    // The resting place is recorded once. Taken again in the middle of a bob, it would be the
    // raised position, and the icon would creep upward with each restart.
    if (!_hasIconBaseState) {
        _iconBasePosition = icon->LocalPosition();
        _iconBaseScale = icon->LocalScale();
        _hasIconBaseState = true;
    }
    // Stopped before a new start, so that two loops never move the icon at once.
    _shakeTween.Stop();
    if (node.IsActive()) _shakeTween = StartRoutine(AnimateIcon());
}

// One round lasts 5 seconds: 2 of rest, the shine, 2 more of rest, 0.4 to rise by 15 and grow to
// 1.1 times the size, 0.2 of hold, and 0.4 to return.
Routine WatchPartyMainButtonController::AnimateIcon() {
    for (;;) {
        co_await Seconds(IconRest);
        if (shine) shine->Play();
        co_await Seconds(IconRest);
        tween::LocalMove(icon, Axis::Y, _iconBasePosition.y + IconRise, IconMoveSeconds).Eased(Ease::OutQuad);
        tween::Scale(icon, _iconBaseScale * IconGrow, IconMoveSeconds).Eased(Ease::OutQuad);
        // The tweens are not awaited themselves, so this wait has to cover the 0.4 seconds of the
        // rise as well as the hold.
        co_await Seconds(IconMoveSeconds + IconHold);
        tween::LocalMove(icon, Axis::Y, _iconBasePosition.y, IconMoveSeconds).Eased(Ease::InQuad);
        tween::Scale(icon, _iconBaseScale, IconMoveSeconds).Eased(Ease::InQuad);
        co_await Seconds(IconMoveSeconds);
    }
}

void WatchPartyMainButtonController::OnDisable() {
    _shakeTween.Stop();
    _shakeTween = {};
    // Without a recorded base the stored position is only a default, and restoring it would
    // misplace the icon.
    if (icon && _hasIconBaseState) {
        // Killed before the position is restored, or a tween still running would move the icon off
        // it again.
        tween::Kill(icon);
        icon->SetLocalPosition(_iconBasePosition);
        icon->SetLocalScale(_iconBaseScale);
    }
    if (shine) shine->Stop();
    tween::Kill(node);
}

}  // namespace vintral
