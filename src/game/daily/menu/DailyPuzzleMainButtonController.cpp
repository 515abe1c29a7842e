/*
 * Runs the daily puzzle's button: whether it is unlocked, its countdown, its badge, its icon's
 * movement and the opening of the calendar. InitUI settles _isUIActive, which Open, OpenCalendar
 * and the tap all check before they act. OnEnable starts one routine for the countdown and one for
 * the icon, and OnDisable stops both. Requests for the next landing wait in a static value until
 * they are taken.
 */
#include "game/daily/menu/DailyPuzzleMainButtonController.h"

#include <cmath>

#include "engine/store/Store.h"
#include "engine/ui/Effects.h"
#include "game/daily/landing/DailyPuzzleCalendarForceShowStep.h"
#include "game/daily/records/DailyPuzzleProgress.h"
#include "game/daily/records/DailyPuzzleRemoteConfig.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/Prefs.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/startup/GameLoading.h"
#include "game/foundation/time/ServerTimeProvider.h"
#include "game/kit/Ui.h"
#include "game/landing/MainMenuLandingContext.h"

namespace vintral {
namespace {

constexpr float IconSmallScale = 0.6681257f;
constexpr float IconAngle = -5;
constexpr float IconOutSeconds = 1;
constexpr float IconBackSeconds = 0.5f;
// Longer than the 1 + 0.5 seconds of movement, so the icon rests for 1.7 seconds before the next
// round.
constexpr float IconCycleSeconds = 3.2f;

/// The time left to the next day by the server's clock, else the device's.
TimeSpan TimeLeftToday() {
    const DateTime now = ServerTimeProvider::UtcNowOrDevice();
    // Midnight of the next day less the present moment: at 21:30 this is 2 hours 30 minutes.
    return now.Date().AddDays(1) - now;
}

}  // namespace

DailyPuzzleMainButtonController::ForcePopupReason DailyPuzzleMainButtonController::ConsumeAutoPopupForNextLanding() {
    // Takes the reason and resets it in one step, so a request is answered once and a second call
    // gets None.
    return std::exchange(*ForcePopupForNextLanding, ForcePopupReason::None);
}

void DailyPuzzleMainButtonController::OnCreate() {
    MainMenuOpening.Join("DailyPuzzleMainButtonController.Open", *this, [this] { Open(); });
    LandingContextParts.Join("DailyPuzzleManager", *this, [this](MainMenuLandingContext& context, MainMenu&) {
        context.DailyPuzzleMainButton = *this;
    });
    LandingStepOrder.Join("DailyPuzzleCalendarForceShowStep", *this,
                          [] { return std::make_unique<DailyPuzzleCalendarForceShowStep>(); });
}

bool DailyPuzzleMainButtonController::IsUnlocked() const {
    const Ref<RemoteManager> remote = RemoteManager::Instance();
    if (!remote) return false;
    const DailyPuzzleRemoteConfig& config = remote->Record<DailyPuzzleRemoteConfig>();
    // The opposite of the level test in DailyPuzzleLockedUIController: with an unlock level of 10,
    // a saved level of 9 is enough.
    return config.enabled && PlayerData::Level.Get() + 1 >= config.unlockLevel;
}

void DailyPuzzleMainButtonController::InitUI() {
    _isUIActive = IsUnlocked();
    SetEnabled(_isUIActive);
    // The flag is only read here and not cleared.
    if (!_isUIActive || !*AutoOpenCalendar) return;
    // The search includes inactive nodes, so a loading screen that is switched off is found too.
    if (!gameLoading) gameLoading = Scenes::Find<GameLoading>(Inactive::Include);
    if (gameLoading) gameLoading->CloseForDailyPuzzle();
}

void DailyPuzzleMainButtonController::Open() {
    MainMenuColumnButtonBase::Open();
    // Until InitUI has run, _isUIActive is false and nothing is scheduled. After that, each
    // opening schedules the popup again until the calendar is marked as seen.
    if (_isUIActive && !HasSeenCalendar()) SchedulePopupForNextLanding(ForcePopupReason::FirstUnlock);
}

void DailyPuzzleMainButtonController::OpenCalendar() {
    if (_isUIActive && calendarRoot) calendarRoot->SetActive(true);
}

bool DailyPuzzleMainButtonController::IsCalendarOpen() const {
    return calendarRoot && calendarRoot->IsActive();
}

void DailyPuzzleMainButtonController::OnButtonClicked() {
    if (!_isUIActive) return;
    AudioManager::Instance()->PlaySound(SoundName::ButtonTap);
    if (calendarRoot) calendarRoot->SetActive(true);
}

bool DailyPuzzleMainButtonController::HasSeenCalendar() const {
    return Prefs::GetInt(HasSeenCalendarKey, 0) == 1;
}

void DailyPuzzleMainButtonController::SetHasSeenCalendar(bool seen) {
    Prefs::SetInt(HasSeenCalendarKey, seen ? 1 : 0);
    // Flushed here so that the mark does not wait for a later flush of the store.
    engine::Store::Flush();
}

bool DailyPuzzleMainButtonController::IsTodayPlayable() {
    // Looks only at whether today is solved; whether the button is unlocked is a separate
    // question.
    return !DailyPuzzleProgress::IsSolved(DailyPuzzleProgress::Today());
}

void DailyPuzzleMainButtonController::OnEnable() {
    // Written before the routine starts, because RefreshTimer waits before its first update.
    UpdateTimerText();
    _timer = StartRoutine(RefreshTimer());
    UpdateBadge();
    _iconAnimation = StartRoutine(AnimateIcon());
}

void DailyPuzzleMainButtonController::OnDisable() {
    _timer.Stop();
    _iconAnimation.Stop();
}

void DailyPuzzleMainButtonController::UpdateTimerText() {
    const TimeSpan left = TimeLeftToday();
    // The cast drops the part of an hour, which the minutes then show: 5.2 hours read "5h 12m".
    // Exactly at midnight a whole day is left, and the text is "24h 0m".
    timerText->SetText(left > TimeSpan() ? fmt::format("{0}h {1}m", static_cast<int>(left.TotalHours()), left.Minutes())
                                         : "0h 0m");
}

void DailyPuzzleMainButtonController::UpdateBadge() {
    notificationBadgeRoot->SetActive(IsTodayPlayable());
}

Routine DailyPuzzleMainButtonController::RefreshTimer() {
    // Told again as each minute of the time left runs out, and so as the day turns, which a fixed minute from the
    // button's showing would tell up to a minute late.
    constexpr double PastTheTurn = 0.05;
    // Has no end of its own; it runs until OnDisable stops it.
    for (;;) {
        // With 5:12:30 left this is 30, so the wait is 30.05 seconds and the text then reads "5h
        // 11m". A wait of exactly 30 could wake at 5:12:00 and still show 12 minutes.
        const double intoMinute = std::fmod(TimeLeftToday().TotalSeconds(), 60.0);
        co_await Seconds(static_cast<float>(std::min(intoMinute + PastTheTurn, double{TimerRefreshInterval})));
        UpdateTimerText();
    }
}

Routine DailyPuzzleMainButtonController::AnimateIcon() {
    for (;;) {
        Node& icon = *iconImage;
        // This sequence scales the icon while the one below turns it. Both last 1.5 seconds, so
        // they end together.
        tween::Sequence(icon)
            .Append(tween::Scale(icon, IconSmallScale, IconOutSeconds).Eased(Ease::InOutSine))
            .Append(tween::Scale(icon, IconRestScale, IconBackSeconds).Eased(Ease::InOutBack));
        tween::Sequence(icon)
            .Append(tween::LocalRotate(icon, {0, 0, IconAngle}, IconOutSeconds).Eased(Ease::InOutSine))
            .Append(tween::LocalRotate(icon, {0, 0, 0}, IconBackSeconds).Eased(Ease::InOutBack))
            .AppendCallback([this] {
                // Comes after the turn back, so the shine runs over an upright icon.
                if (iconShine) iconShine->Play();
            });
        co_await Seconds(IconCycleSeconds);
    }
}

}  // namespace vintral
