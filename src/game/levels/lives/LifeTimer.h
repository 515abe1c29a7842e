#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"

/// The clock that brings lives back, one a period, up to the maximum.
namespace vintral::LifeTimer {

/// The time to the next life as "mm:ss", in every step.
inline engine::Event<std::string> TimerUpdated;
/// With the number of lives that came back.
inline engine::Event<int> LifeAdded;

int SecondsPassedPerLife();
/// Since the running period began.
int64_t TimePassedTicks();

/// With `isInit`, a save whose clock does not match its lives is repaired and reported.
void Start(bool isInit);
/// Credits the lives earned since the period began, and counts down to the next.
void ReconcileAndRestartTimer();
void CheckTimerForGeneratedLives();

/// Stops the clock.
void Cancel();
/// Stops only the countdown; the save still says that the clock runs.
void CancelTimer();

}  // namespace vintral::LifeTimer
