/*
 * Runs the race's two buttons on the home screen, the live one and the one shown below the unlock
 * level. In the live one, manager events lead to RefreshUI, which redraws the label and badges and
 * starts or stops Tick; Tick then rereads the manager at intervals and raises OnCountdownTick for
 * listeners. Popups due on landing are scheduled through the manager, while a click opens the run
 * view or the popup directly. The flags for the timer, the pulse and the deferred popup keep
 * repeated calls from starting the same thing twice.
 */
#include "game/races/sky/SkyRaceButtons.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/kit/AnimateShine.h"
#include "game/kit/Kit.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/menus/home/PlayButton.h"
#include "game/races/sky/SkyRaceManager.h"
#include "game/races/sky/SkyRacePopup.h"
#include "game/races/sky/SkyRaceRunView.h"

namespace vintral {
namespace {

constexpr float PulseAngle = 10;
constexpr float PulseUpY = 51;
constexpr float PulseRestY = 18.37f;
constexpr float PulseLegSeconds = 0.5f;
constexpr float PulseHoldSeconds = 1;
constexpr float PulseRestSeconds = 4;
constexpr float PulseIconSize = 86;

// Starts from the current height and rereads x at each step, so a sideways move made meanwhile is
// kept.
Tween MoveAnchoredY(Node& target, float to, float seconds) {
    ui::RectTransform& rect = ui::RectOf(target);
    return engine::tween::Float(target, rect.Anchored().y, to, seconds, [&rect](float y) {
        rect.SetAnchored({rect.Anchored().x, y});
    });
}

}  // namespace

Ref<SkyRaceMainButtonController> SkyRaceMainButtonController::Build(Node& parent, Ref<SkyRacePopup> popup,
                                                                    Ref<SkyRaceRunView> runView) {
    const kit::Widget face = BuildFace(parent, "skyRaceButton", "knitted_trophy", "Start!", kit::Frame);
    return AssembleOn<SkyRaceMainButtonController>(face, [&](SkyRaceMainButtonController& self, Node&) {
        self.skyRacePopup = popup;
        self.skyRaceRunView = runView;
        face.OnClick(self, &SkyRaceMainButtonController::OnSelfBtnClick);
        // Smaller than the other buttons' pictures: at the top of its pulse it stands out of its circle, and in the
        // tightest column the caption above comes close.
        self.pulseTarget = face["icon"].Size(Vec2(PulseIconSize));
        // The same height that Pulse returns to, so the first pulse starts from where the later
        // ones do.
        ui::RectOf(*self.pulseTarget).SetAnchored({0, PulseRestY});
        self.label = face["caption"];
        // The steps passed ride on a rimmed tag, as the weekly races' places do, that reads over the scenery behind.
        kit::Tag(face, {}, kit::Go, {120, 56}).Named("steps").At(ui::TopRight, {14, -4}).Into(self.stepText);
        // Invisible until a pulse reaches its top, and it lets taps through to the button. As
        // first sibling it lies behind the picture and the caption.
        self.uiShyPulse = kit::Halo(face, 200).Alpha(0).Blocking(false);
        self.uiShyPulse->SetAsFirstSibling();
        self.notificationBadgeRoot =
            kit::Badge(face).At(ui::TopRight, {-14, -14}).Into(self.notificationBadgeCountText).Hidden();
    });
}

void SkyRaceMainButtonController::OnCreate() {
    MainMenuOpening.Join("SkyRaceMainButtonController.Open", *this, [this] { Open(); });
    MainMenuClosing.Join("SkyRaceMainButtonController.Close", *this, [this] { Close(); });
    // Hands the landing the same popup and run view that a click on this button opens.
    LandingContextParts.Join("SkyRaceManager", *this, [this](MainMenuLandingContext& context, MainMenu&) {
        context.SkyRaceMainButtonController = *this;
        context.SkyRacePopup = skyRacePopup;
        context.SkyRaceRunView = skyRaceRunView;
    });
}

void SkyRaceMainButtonController::OnStart() {
    const Ref<SkyRaceManager> manager = SkyRaceManager::Instance();
    if (manager && manager->IsInitialized()) {
        _manager = manager;
        InitUI();
    } else {
        // `_manager` stays unset on this path until InitUI runs. The race events subscribed below
        // may come earlier; RefreshUI then returns at once.
        SkyRaceManager::OnManagerInitialized.Subscribe(this, &SkyRaceMainButtonController::InitUI);
        SetEnabled(false);
        _isUIActive = false;
    }
    SkyRaceManager::OnRunStarted.Subscribe(this, &SkyRaceMainButtonController::HandleStateChange);
    SkyRaceManager::OnRunFailed.Subscribe(this, &SkyRaceMainButtonController::HandleStateChange);
    SkyRaceManager::OnFullSuccess.Subscribe(this, &SkyRaceMainButtonController::HandleStateChange);
    SkyRaceManager::OnCooldownStarted.Subscribe(this, [this](int) { RefreshUI(); });
    SkyRaceManager::OnCooldownEnded.Subscribe(this, &SkyRaceMainButtonController::HandleStateChange);
    SkyRaceManager::OnDayStarted.Subscribe(this, &SkyRaceMainButtonController::HandleStateChange);
    SkyRaceManager::OnStageCompleted.Subscribe(this, [this](int, int, int) { RefreshUI(); });
    PlayButton::OnPlayInitiated.Subscribe(this, &SkyRaceMainButtonController::HandlePlayInitiated);
}

void SkyRaceMainButtonController::OnDestroy() {
    StopTimer();
    _shouldPulseAnimate = false;
    // These two are subscribed only while a popup is deferred, and the button may go before the
    // run view closes.
    SkyRaceRunView::OnClosed.Unsubscribe(this);
    SkyRaceRunView::OnOpened.Unsubscribe(this);
}

// Decides whether the button appears at all once the manager is ready. A lock after full success
// found here keeps the button off, whereas RefreshUI keeps it on with a countdown when the lock
// comes during play. This is also the one place that lifts `_suppressPopup`.
void SkyRaceMainButtonController::InitUI() {
    if (!_manager) _manager = SkyRaceManager::Instance();
    if (_manager && _manager->ShouldShowSystem() && !_manager->IsLockedAfterFullSuccess()) {
        SetEnabled(true);
        _isUIActive = true;
        _suppressPopup = false;
        RefreshUI();
        return;
    }
    SetEnabled(false);
    _isUIActive = false;
    StopTimer();
    _shouldPulseAnimate = false;
}

void SkyRaceMainButtonController::Hide() {
    SetEnabled(false);
    _isUIActive = false;
    StopTimer();
    // Comes after `_isUIActive` is cleared, because the "!" is shown only on an active button.
    UpdateRunningStepBadge();
    _shouldPulseAnimate = false;
}

// Redraws everything from the manager's present state, so it may be called at any time and from
// any event. The order of the tests matters: a cooldown wins over a run, and a run over the lock
// after full success. What remains is a race that waits to be started.
void SkyRaceMainButtonController::RefreshUI() {
    if (!_manager) return;
    if (!_manager->ShouldShowSystem()) return Hide();
    SetEnabled(true);
    _isUIActive = true;
    TimeSpan remaining;
    if (_manager->IsOnCooldown()) {
        // A cooldown that has just run out can give a negative time; it is raised to zero for the
        // label and the listeners alike.
        const TimeSpan left = std::max(_manager->CooldownRemaining(), TimeSpan());
        SetLabel(SkyRaceUtils::FormatRemaining(left));
        EmitTick(left, true);
    } else if (_manager->IsRunning()) {
        if (_manager->TryGetCurrentCycleRemaining(remaining)) {
            SetLabel(SkyRaceUtils::FormatRemaining(remaining));
            EmitTick(remaining, false);
        } else {
            SetLabel("Start!");
        }
    } else if (_manager->IsLockedAfterFullSuccess()) {
        if (_manager->TryGetCurrentCycleRemaining(remaining)) {
            SetLabel(SkyRaceUtils::FormatRemaining(remaining));
            EmitTick(remaining, false);
            StartTimer();
        } else {
            SetLabel("00:00");
            EmitTick(TimeSpan(), false);
            StopTimer();
        }
        // This branch returns before UpdateRunningStepBadge, so it has to hide the step tag
        // itself. The tag is the text's parent, and hiding only the text would leave an empty tag.
        stepText->node.Parent()->SetActive(false);
        return;
    } else {
        SetLabel("Start!");
        // Without a known end there is nothing to count down, so the timer stops. A later event
        // brings another RefreshUI, which starts it again if it finds a remaining time.
        if (!_manager->TryGetCurrentCycleRemaining(remaining)) {
            EmitTick(TimeSpan(), false);
            StopTimer();
            UpdateRunningStepBadge();
            return;
        }
        EmitTick(remaining, false);
    }
    StartTimer();
    UpdateRunningStepBadge();
}

void SkyRaceMainButtonController::SetLabel(const std::string& text) {
    // The text is remembered only when it is really set. With no label yet, `_lastLabel` stays as
    // it was, so the same text is not skipped later.
    if (text == _lastLabel || !label) return;
    _lastLabel = text;
    label->SetText(text);
}

// Matches the pace to what the label shows. At 61 minutes it reads "1h 1m", without seconds, so a
// look every 20 seconds is enough; at 59 minutes 30 seconds it reads "59m 30s" and has to change
// each second.
float SkyRaceMainButtonController::GetTickInterval(TimeSpan remaining) {
    return remaining >= TimeSpan::FromMinutes(60) ? TICK_SLOW_SEC : TICK_FAST_SEC;
}

void SkyRaceMainButtonController::StartTimer() {
    // Lets RefreshUI call this freely, even from inside Tick: no second routine starts while the
    // flag is set.
    if (_isTimerRunning) return;
    _isTimerRunning = true;
    StartRoutine(Tick());
}

// Only clears the flag. A Tick in the middle of its wait ends when it wakes and finds the flag
// still clear.
void SkyRaceMainButtonController::StopTimer() {
    _isTimerRunning = false;
}

// Repeats until the flag or the manager is gone: reads the state, updates the label and listeners,
// and picks the next wait. When a time has run out it makes the manager catch up before anything
// else is shown.
Routine SkyRaceMainButtonController::Tick() {
    const auto refresh = [this] {
        // The manager moves to its new state first; the other way round RefreshUI would draw the
        // state that has just ended.
        _manager->RefreshNowFromUI();
        RefreshUI();
    };
    // Remembers that the last pass saw a cooldown with time left. When IsOnCooldown has turned
    // false by the next pass, the loop still enters the first branch, finds no time left and
    // refreshes; otherwise the end of the cooldown would pass without the manager being told.
    bool wasCooldown = false;
    while (_isTimerRunning && _manager) {
        // Stays at the slow pace in the branches that find no remaining time and set no wait of
        // their own.
        float wait = TICK_SLOW_SEC;
        TimeSpan remaining;
        if (_manager->IsOnCooldown() || wasCooldown) {
            remaining = _manager->CooldownRemaining();
            wasCooldown = remaining > TimeSpan();
            if (!wasCooldown) {
                // The cooldown has run out: the race is told, and the button shows what follows.
                refresh();
                wait = 0;
            } else {
                SetLabel(SkyRaceUtils::FormatRemaining(remaining));
                EmitTick(remaining, true);
                wait = GetTickInterval(remaining);
            }
        } else if (_manager->IsRunning()) {
            if (_manager->TryGetCurrentCycleRemaining(remaining) && remaining > TimeSpan()) {
                SetLabel(SkyRaceUtils::FormatRemaining(remaining));
                EmitTick(remaining, false);
                wait = GetTickInterval(remaining);
            } else {
                // The cycle ended during a run, or its end is unknown: the manager settles what
                // follows, and the loop looks again on the next step.
                refresh();
                wait = 0;
            }
        } else if (_manager->IsLockedAfterFullSuccess()) {
            if (_manager->TryGetCurrentCycleRemaining(remaining) && remaining > TimeSpan()) {
                SetLabel(SkyRaceUtils::FormatRemaining(remaining));
                EmitTick(remaining, false);
                wait = GetTickInterval(remaining);
            } else {
                SetLabel("00:00");
                EmitTick(TimeSpan(), false);
            }
        } else {
            SetLabel("Start!");
            if (_manager->TryGetCurrentCycleRemaining(remaining) && remaining > TimeSpan()) {
                EmitTick(remaining, false);
                wait = GetTickInterval(remaining);
            } else {
                EmitTick(TimeSpan(), false);
            }
        }
        if (wait > 0) {
            co_await Seconds(wait);
        } else {
            // A zero wait still gives way for one step. If the state stayed expired after a
            // refresh, the loop would otherwise spin without returning to the engine.
            co_await NextStep();
        }
    }
}

// Shows the step tag or the "!", not both. The tag is turned off first, so each path that does not
// turn it on leaves it hidden.
void SkyRaceMainButtonController::UpdateRunningStepBadge() {
    Node& stepBack = *stepText->node.Parent();
    stepBack.SetActive(false);
    if (!_manager) return;
    if (_manager->IsRunning() && _manager->CurrentStageIndex() >= 0) {
        const int steps = _manager->CurrentStageSteps();
        // The index counts from 0 and the text counts steps passed: index 1 of 5 steps reads
        // "2/5", and index -1 reads "0/5". The inner max keeps the upper bound from falling below
        // the lower one, which std::clamp does not allow.
        const int passed = std::clamp(_manager->CurrentStepIndex() + 1, 0, std::max(steps, 0));
        stepText->SetText(fmt::format("{0}/{1}", passed, steps));
        stepBack.SetActive(true);
        notificationBadgeRoot->SetActive(false);
        return;
    }
    // Only a race that could be started now earns the "!". The dismissal is kept on the manager as
    // a static, so it outlasts this button.
    const bool showBadge = _isUIActive && _manager->ShouldShowSystem() && !_manager->IsRunning() &&
                           !_manager->IsOnCooldown() && !_manager->IsLockedAfterFullSuccess() &&
                           !*SkyRaceManager::BadgeDismissedThisSession;
    if (showBadge) notificationBadgeCountText->SetText("!");
    notificationBadgeRoot->SetActive(showBadge);
}

// Runs when the button has finished opening: asks for the first-time popup, then for the stage
// popup, then starts the pulse.
void SkyRaceMainButtonController::OnOpenComplete() {
    MainMenuColumnButtonBase::OnOpenComplete();
    if (!_manager) return;
    if (!_manager->HasSeenPopup()) {
        // Marked as seen when the popup is asked for, not when it opens.
        _manager->MarkPopupSeen();
        SkyRaceManager::SchedulePopupForNextLanding(SkyRaceManager::ForcePopupReason::FirstTime);
    }
    // The stage popup is asked for only after a level has been played this session, and not while
    // it is open or has been seen already.
    if (_manager->ShouldShowSystem() && _manager->IsAwaitingStageStart() &&
        !*SkyRaceManager::IsAwaitingStageStartPopupSeen && SkyRaceManager::LevelPlayedForThisSession() > 0 &&
        !(skyRacePopup && skyRacePopup->IsOpen())) {
        MaybePlayCoinsOrDefer();
    }
    StartPulseLoop();
}

void SkyRaceMainButtonController::OnCloseComplete() {
    MainMenuColumnButtonBase::OnCloseComplete();
    _shouldPulseAnimate = false;
}

// Plays no coins: it asks for the popup at once, or puts it off until the run view closes. It
// waits if that view is open, or if the shown race is running or has something pending.
void SkyRaceMainButtonController::MaybePlayCoinsOrDefer() {
    if (*SkyRaceRunView::IsOpen ||
        (_manager->ShouldShowSystem() && (SkyRaceManager::Pending->active || _manager->IsRunning()))) {
        _popupOpenDeferredUntilRV = true;
        SkyRaceRunView::OnClosed.Subscribe(this, &SkyRaceMainButtonController::ShowDeferredPopUp);
        // Ends only its own subscription when the run view opens; the one on OnClosed stays, since
        // that is what brings up the popup.
        SkyRaceRunView::OnOpened.Subscribe(this, [this] { SkyRaceRunView::OnOpened.Unsubscribe(engine::Owner(this)); });
        return;
    }
    ShowPopUpSafe();
}

void SkyRaceMainButtonController::ShowDeferredPopUp() {
    // Dropped before the checks, so that later closings of the run view do not come back here,
    // whatever the flags say.
    SkyRaceRunView::OnClosed.Unsubscribe(engine::Owner(this));
    SkyRaceRunView::OnOpened.Unsubscribe(engine::Owner(this));
    if (!_popupOpenDeferredUntilRV || _popUpShown) return;
    _popupOpenDeferredUntilRV = false;
    ShowPopUpSafe();
}

void SkyRaceMainButtonController::HandlePlayInitiated() {
    // Blocks new requests until the next InitUI. CancelDeferredPopup resets `_popUpShown`, so
    // without this flag ShowPopUpSafe could schedule again while a level is starting.
    _suppressPopup = true;
    CancelDeferredPopup();
}

void SkyRaceMainButtonController::CancelDeferredPopup() {
    if (_popupOpenDeferredUntilRV) {
        SkyRaceRunView::OnClosed.Unsubscribe(engine::Owner(this));
        SkyRaceRunView::OnOpened.Unsubscribe(engine::Owner(this));
        _popupOpenDeferredUntilRV = false;
    }
    _popUpShown = false;
}

// Opens nothing itself but schedules the popup for the next landing, so `_popUpShown` means that
// it was asked for.
void SkyRaceMainButtonController::ShowPopUpSafe() {
    if (_popUpShown || _suppressPopup) return;
    _popUpShown = true;
    SkyRaceManager::SchedulePopupForNextLanding(SkyRaceManager::ForcePopupReason::AwaitingStageStart);
}

void SkyRaceMainButtonController::StartPulseLoop() {
    // Set even when a Pulse is still running: one that is waiting after a close finds the flag set
    // again and simply goes on.
    _shouldPulseAnimate = true;
    if (!_isPulseRunning) StartRoutine(Pulse());
}

// One round takes 6 seconds: 0.5 up, 1 held, 0.5 down and 4 at rest. The flag is read only at the
// start of a round, so a stopped pulse still brings the picture back to its resting height and
// angle.
Routine SkyRaceMainButtonController::Pulse() {
    _isPulseRunning = true;
    co_await Seconds(startDelay);
    while (_shouldPulseAnimate && pulseTarget) {
        Node& target = *pulseTarget;
        engine::tween::LocalRotate(target, {0, 0, PulseAngle}, PulseLegSeconds).Eased(engine::Ease::InOutSine);
        MoveAnchoredY(target, PulseUpY, PulseLegSeconds).Eased(engine::Ease::InOutSine).OnComplete([this] {
            if (uiShyPulse) kit::Widget(uiShyPulse).Shining();
        });
        co_await Seconds(PulseLegSeconds + PulseHoldSeconds);
        // The picture may be destroyed during the wait, and `target` would then refer to a node
        // that is gone.
        if (!pulseTarget) break;
        MoveAnchoredY(target, PulseRestY, PulseLegSeconds).Eased(engine::Ease::InOutSine);
        engine::tween::LocalRotate(target, {0, 0, 0}, PulseLegSeconds).Eased(engine::Ease::InOutSine);
        co_await Seconds(PulseLegSeconds + PulseRestSeconds);
    }
    _isPulseRunning = false;
}

void SkyRaceMainButtonController::OnSelfBtnClick() {
    if (!_manager) return;
    AudioManager::Instance()->PlaySound(SoundName::ButtonTap);
    // A running race leads to its run view and leaves the "!" alone; otherwise the popup opens and
    // the "!" is dismissed for the session.
    if (_manager->IsRunning()) {
        if (skyRaceRunView) skyRaceRunView->Open();
        return;
    }
    DismissBadge();
    if (skyRacePopup) skyRacePopup->Open();
}

void SkyRaceMainButtonController::DismissBadge() {
    SkyRaceManager::BadgeDismissedThisSession = true;
    if (notificationBadgeRoot) notificationBadgeRoot->SetActive(false);
}

Ref<SkyRaceLockedUIController> SkyRaceLockedUIController::Build(Node& parent) {
    const kit::Widget face = BuildLockedColumnFace(parent, "skyRaceLockedButton", "knitted_trophy");
    return AssembleOn<SkyRaceLockedUIController>(face, [&](SkyRaceLockedUIController& self, Node&) {
        self.lockedText = face.OnClick(self, &SkyRaceLockedUIController::OnSelfBtnClicked)["caption"];
    });
}

void SkyRaceLockedUIController::OnCreate() {
    MainMenuOpening.Join("SkyRaceLockedUIController.Open", *this, [this] { Open(); });
    MainMenuClosing.Join("SkyRaceLockedUIController.Close", *this, [this] { Close(); });
}

void SkyRaceLockedUIController::OnStart() {
    const Ref<SkyRaceManager> manager = SkyRaceManager::Instance();
    if (manager && manager->IsInitialized()) {
        InitUI();
    } else {
        SetEnabled(false);
        SkyRaceManager::OnManagerInitialized.Subscribe(this, &SkyRaceLockedUIController::InitUI);
    }
}

// Gives the unlock level only while an active race is still out of reach. With an unlock level of
// 20, a player at 19 gets 20 and a player at 20 gets nothing.
std::optional<int> SkyRaceLockedUIController::LockedUntilLevel() const {
    const Ref<SkyRaceManager> manager = SkyRaceManager::Instance();
    if (!manager || !manager->IsInitialized() || !manager->IsActive()) return {};
    if (PlayerData::LevelNumber() >= manager->UnlockLevel()) return {};
    return manager->UnlockLevel();
}

std::string SkyRaceLockedUIController::ToastText(int unlockLevel) const {
    return fmt::format("Dozeru Riva will be activated at Level {0}.", unlockLevel);
}

}  // namespace vintral
