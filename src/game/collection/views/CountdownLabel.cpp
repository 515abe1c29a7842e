/*
 * Shows the time left until a fixed end and calls back once when it is reached. A new start stops
 * the previous loop, so one label never runs two.
 */
#include "game/collection/views/CountdownLabel.h"

#include "game/collection/CollectionManager.h"
#include "game/foundation/time/TimeDisplayFormatter.h"

namespace vintral::CollectionSystem {
namespace {

// Waits 60 seconds from a day upwards, 30 from an hour, and 1 below that.
float SecondsToNextLook(TimeSpan remaining) {
    if (remaining.TotalDays() >= 1) return 60;
    return remaining.TotalHours() >= 1 ? 30 : 1;
}

}  // namespace

void CountdownLabel::StartTimerLoop(int remainingSeconds, Action onTimerEnd) {
    StopTimerLoop();
    const TimeSpan remaining = TimeSpan::FromSeconds(remainingSeconds);
    SetTimerText(remaining);
    if (remainingSeconds < 1) return;
    _timerRoutine = StartRoutine(TimerLoop(CollectionManager::GetCurrentUtc() + remaining, std::move(onTimerEnd)));
}

Routine CountdownLabel::TimerLoop(DateTime endUtc, Action onTimerEnd) {
    for (;;) {
        // Measured afresh from the end time, so late wake-ups do not add up.
        const TimeSpan remaining = endUtc - CollectionManager::GetCurrentUtc();
        SetTimerText(remaining);
        if (remaining <= TimeSpan()) break;
        co_await Seconds(SecondsToNextLook(remaining));
    }
    // Cleared before the callback, which may start a new countdown whose handle must not be lost.
    _timerRoutine = {};
    onTimerEnd();
}

void CountdownLabel::SetTimerText(TimeSpan remaining) {
    timerText->SetText(remaining > TimeSpan() ? TimeDisplayFormatter::FormatRemaining(remaining) : _finishedText);
}

}  // namespace vintral::CollectionSystem
