/*
 * Gives lives back over time, measured from a saved start tick, so that time spent outside the app
 * counts too. Start and the end of a countdown both lead to ReconcileAndRestartTimer, which
 * credits the whole periods gone by, then either counts down the rest of the current one or stops
 * at the maximum. The start tick, the active flag and the life count are saved player data and
 * have to agree with each other.
 */
#include "game/levels/lives/LifeTimer.h"

#include "engine/core/Countdown.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/levels/lives/LifeTimerController.h"
#include "game/levels/lives/LocalClock.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral::LifeTimer {
namespace {

using PlayerData::CurrentLifeCount;
using PlayerData::IsTimerActive;
using PlayerData::NewLifeTimerStartTime;

constexpr int DefaultSecondsPerLife = 1800;
constexpr double ShortestCountdown = 0.01;

Static<Countdown> _timer;
/// How much of the period had gone when the countdown started.
Static<double> _secondsPassedModulo{0};

int64_t PeriodTicks() {
    return SecondsPassedPerLife() * TimeSpan::TicksPerSecond;
}

int64_t ElapsedTicks() {
    // A clock that was set back counts as no time passed, so neither the periods nor the remainder
    // can be negative.
    return std::max<int64_t>(TimePassedTicks(), 0);
}

bool IsLifeMissing() {
    return !LifeTimerController::IsFull();
}

void Credit(int64_t lives) {
    const int before = CurrentLifeCount.Get();
    // Clamped in 64 bits before narrowing, as a long absence may yield a large number. With 3
    // lives, a maximum of 5 and 4 periods, the count becomes 5 and LifeAdded reports 2.
    const int after = static_cast<int>(std::clamp<int64_t>(before + lives, 0, LifeTimerController::MaxLifeCount()));
    CurrentLifeCount.Set(after);
    if (after > before) LifeAdded.Raise(after - before);
}

void CreditElapsedPeriods() {
    // 0 stands for no start tick. Measuring from it would credit lives for all the time since tick
    // 0.
    if (NewLifeTimerStartTime.Get() == 0) NewLifeTimerStartTime.Set(LocalClock::NowTicks());
    const int64_t periods = ElapsedTicks() / PeriodTicks();
    if (periods == 0) return;
    // Moving on by whole periods keeps the part already waited: with periods of 1800 seconds and
    // 4000 passed, two are credited and 400 seconds still count.
    NewLifeTimerStartTime.Add(periods * PeriodTicks());
    Credit(periods);
}

void OnTimerUpdate(float elapsed) {
    if (!RemoteManager::Instance()) return;
    // `elapsed` runs from the start of the countdown, not of the period. With 400 of 1800 seconds
    // gone at the start and 100 since, 1300 are left, shown as "21:40".
    const auto left = TimeSpan::FromSeconds(std::max(SecondsPassedPerLife() - *_secondsPassedModulo - elapsed, 0.0));
    const std::string text = fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
    TimerUpdated.Raise(text);
    const Ref<PopUpManager> popups = PopUpManager::Instance();
    if (popups && popups->anotherTimerState) popups->SetAnotherTimerText(text);
}

void OnTimerEnd() {
    if (IsLifeMissing()) {
        // After a suspension the countdown ends late, and the time beyond its period has earned lives too.
        const int64_t overrun = std::max<int64_t>(ElapsedTicks() - PeriodTicks(), 0);
        // The overrun stays in the start tick for the reconciliation below. If 4000 seconds passed
        // in a period of 1800, the overrun is 2200: one life is credited here, another below if
        // still missing, and 400 seconds carry over.
        NewLifeTimerStartTime.Set(LocalClock::NowTicks() - overrun);
        Credit(1);
    }
    ReconcileAndRestartTimer();
}

void StartTimerInternal() {
    CancelTimer();
    IsTimerActive.Set(1);
    _secondsPassedModulo = TimeSpan::FromTicks(ElapsedTicks() % PeriodTicks()).TotalSeconds();
    const double seconds = std::max(SecondsPassedPerLife() - *_secondsPassedModulo, ShortestCountdown);
    _timer = Countdown::Start(AppOwner(), seconds, OnTimerEnd, OnTimerUpdate);
    // Shows the time at once, without waiting for the countdown's first update.
    OnTimerUpdate(0);
}

void StopAtFull() {
    CurrentLifeCount.Set(LifeTimerController::MaxLifeCount());
    // Clearing the tick keeps time spent at the maximum from counting towards a life that is lost
    // later.
    NewLifeTimerStartTime.Set(0);
    IsTimerActive.Set(0);
    _secondsPassedModulo = 0;
    if (const Ref<LifeTimerController> lives = LifeTimerController::Instance()) lives->SetFull();
}

void RepairSavedClock() {
    const int level = PlayerData::LevelNumber();
    // Gathered before the repairs, so that both events report the state as it was found.
    const Params found = Params::New()
                             .Set("user_life_count", CurrentLifeCount.Get())
                             .Set("is_timer_active", IsTimerActive.Get())
                             .Set("timer_start_time", std::to_string(NewLifeTimerStartTime.Get()))
                             .Set("is_unlimited_life_active", PlayerData::ActiveUnlimited.Get())
                             .Set("app_quit_state", PlayerData::HasExited.Get());
    if (IsTimerActive.Get() == 0) {
        AnalyticsManager::Event("life_timer_error_timernotstarted", level, found);
        IsTimerActive.Set(1);
    }
    if (NewLifeTimerStartTime.Get() == 0) {
        AnalyticsManager::Event("life_timer_error_timedidnotset", level, found);
        NewLifeTimerStartTime.Set(LocalClock::NowTicks());
    }
}

}  // namespace

int SecondsPassedPerLife() {
    const Ref<RemoteManager> remote = RemoteManager::Instance();
    // Only a positive remote value is used, since the period serves as a divisor.
    return remote && remote->secondsPassedPerLife > 0 ? remote->secondsPassedPerLife : DefaultSecondsPerLife;
}

int64_t TimePassedTicks() {
    return LocalClock::Since(NewLifeTimerStartTime.Get()).Ticks();
}

void Start(bool isInit) {
    if (IsLifeMissing()) {
        if (isInit) RepairSavedClock();
        // With no timer active, a new period begins now. On an initial start the repair has
        // already set the flag, so the saved tick survives and the time away is credited.
        if (IsTimerActive.Get() == 0) NewLifeTimerStartTime.Set(LocalClock::NowTicks());
    }
    ReconcileAndRestartTimer();
}

void ReconcileAndRestartTimer() {
    CancelTimer();
    if (IsLifeMissing()) CreditElapsedPeriods();
    // Asked again because the credit may have filled the last missing life.
    IsLifeMissing() ? StartTimerInternal() : StopAtFull();
}

void CheckTimerForGeneratedLives() {
    ReconcileAndRestartTimer();
}

// Unlike CancelTimer this also clears the flag, so a later Start(false) with a life missing begins
// a fresh period.
void Cancel() {
    CancelTimer();
    IsTimerActive.Set(0);
}

void CancelTimer() {
    _timer->Cancel();
}

}  // namespace vintral::LifeTimer
