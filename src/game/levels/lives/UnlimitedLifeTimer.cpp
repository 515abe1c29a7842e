/*
 * Derives the time left from the saved start and length, so a period goes on while no countdown
 * runs. Start stamps a new period or resumes a saved one, GeneratePendingLives ends one whose time
 * is up, and StartTimer runs the countdown for the rest. Each step turns into a text and, at the
 * hour mark, a font size. The end of a period is handed to UnlimitedLifeManager, which comes back
 * through the controller to Cancel.
 */
#include "game/levels/lives/UnlimitedLifeTimer.h"

#include <climits>

#include "engine/core/Countdown.h"
#include "game/foundation/save/PlayerData.h"
#include "game/levels/lives/LifeTimerController.h"
#include "game/levels/lives/LocalClock.h"
#include "game/levels/lives/UnlimitedLifeManager.h"

namespace vintral::UnlimitedLifeTimer {
namespace {

constexpr auto& StartTime = PlayerData::NewUnlimitedLifeTimerStartTime;
constexpr auto& Length = PlayerData::ActiveSecondsPassedPerLife;
constexpr int SecondsPerHour = 3600;

Static<Countdown> _timer;
/// How much of the period had gone when the countdown started.
Static<double> _secondsPassedModulo{0};
Static<bool> _previousWasHourFormat{false};

// Clamps while the value is still a double, because converting one that does not fit into an int
// is undefined.
int WholeSeconds(double seconds) {
    return static_cast<int>(std::clamp<double>(seconds, 0, INT_MAX));
}

// Both are asked, because a period ended by GeneratePendingLives leaves its start time in the
// save.
bool HasBegun() {
    return IsActive() && StartTime.Get() != 0;
}

void OnTimerUpdate(float elapsed) {
    const Ref<LifeTimerController> lives = LifeTimerController::Instance();
    if (!lives) return;
    const int left = WholeSeconds(Length.Get() - *_secondsPassedModulo - elapsed);
    const bool hasHours = left >= SecondsPerHour;
    // The font event is raised only on a change, as from 3600 to 3599 seconds.
    if (std::exchange(*_previousWasHourFormat, hasHours) != hasHours) {
        lives->ChangeUnlimitedTimerTextsFont(hasHours ? FontSizeWithHours : FontSizeWithoutHours);
    }
    TimerUpdated.Raise(FormatRemaining(left));
}

void OnTimerEnd() {
    _secondsPassedModulo = 0;
    // With the start cleared, listeners to LifeAddedUnlimited read 0 seconds left, although the
    // period is still marked active until the next call.
    ClearTimerData();
    LifeAddedUnlimited.Raise(1);
    UnlimitedLifeManager::DisabledUnlimitedLives();
}

void StartTimer() {
    CancelTimer();
    PlayerData::IsTimerActiveUnlimited.Set(1);
    if (const Ref<LifeTimerController> lives = LifeTimerController::Instance()) lives->SubscribeUnlimitedTimerUpdated();
    // With a length of 3600 and 600 seconds gone, the countdown gets 3000. The length must not be
    // 0 here.
    _secondsPassedModulo = std::fmod(Elapsed().TotalSeconds(), Length.Get());
    _timer = Countdown::Start(AppOwner(), Length.Get() - *_secondsPassedModulo, OnTimerEnd, OnTimerUpdate);
}

void Initialize() {
    GeneratePendingLives();
    // GeneratePendingLives may just have ended the period, so the flag is read again.
    IsActive() ? StartTimer() : Cancel();
}

}  // namespace

bool IsActive() {
    return PlayerData::ActiveUnlimited.Get() == 1;
}

TimeSpan Elapsed() {
    return LocalClock::Since(StartTime.Get());
}

// With a length of 600 and 10.4 seconds gone, this gives 590 and GetDisplayRemainingSeconds gives
// 589.
int GetRemainingSeconds() {
    return HasBegun() ? WholeSeconds(Length.Get() - std::floor(Elapsed().TotalSeconds())) : 0;
}

int GetDisplayRemainingSeconds() {
    return HasBegun() ? WholeSeconds(Length.Get() - Elapsed().TotalSeconds()) : 0;
}

std::string FormatRemaining(int totalSeconds) {
    const TimeSpan left = TimeSpan::FromSeconds(std::max(totalSeconds, 0));
    if (totalSeconds < SecondsPerHour) return fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
    // Hours come from the total and so do not wrap at a day: 90000 seconds read "25:00:00".
    return fmt::format("{}:{:02}:{:02}", totalSeconds / SecondsPerHour, left.Minutes(), left.Seconds());
}

void Start() {
    _previousWasHourFormat = false;
    if (!IsActive()) return;
    // A period that was already running keeps its start, so the time the app was closed counts.
    if (PlayerData::IsTimerActiveUnlimited.Get() == 0) StartTime.Set(LocalClock::NowTicks());
    Initialize();
}

void GeneratePendingLives() {
    if (Length.Get() < 1) return UnlimitedLifeManager::DisabledUnlimitedLives();
    // A start of 0 means not begun; measured from there, any period would seem long over.
    if (StartTime.Get() == 0) return;
    const int periods = WholeSeconds(Elapsed().TotalSeconds() / Length.Get());
    if (periods > 0) UnlimitedLifeManager::DisabledUnlimitedLives();
    LifeAddedUnlimited.Raise(periods);
}

void UpdateTimer(int seconds) {
    // Adds as double, so that a large sum is capped at INT_MAX instead of overflowing.
    Length.Set(WholeSeconds(static_cast<double>(Length.Get()) + seconds));
    StartTimer();
}

// Only the countdown stops. The saved start goes on ageing, which PostponeStart makes up for.
void PauseCountdown() {
    _timer->Pause();
}

void ResumeCountdown() {
    _timer->Resume();
}

void PostponeStart(int64_t deltaTicks) {
    if (deltaTicks > 0 && HasBegun()) StartTime.Add(deltaTicks);
}

void CancelTimer() {
    _timer->Cancel();
}

void Cancel() {
    CancelTimer();
    PlayerData::IsTimerActiveUnlimited.Set(0);
}

void ClearTimerData() {
    PlayerData::IsTimerActiveUnlimited.Set(0);
    StartTime.Set(0);
}

}  // namespace vintral::UnlimitedLifeTimer
