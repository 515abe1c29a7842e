#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/TimeSpan.h"

/// The clock of a period of unlimited lives. The save holds the period's start and its length.
namespace vintral::UnlimitedLifeTimer {

/// The countdown is longer with hours in it.
inline constexpr float FontSizeWithHours = 38;
inline constexpr float FontSizeWithoutHours = 50;

/// The time left, in every step.
inline engine::Event<std::string> TimerUpdated;
/// With the number of whole periods that have gone by.
inline engine::Event<int> LifeAddedUnlimited;

bool IsActive();
engine::TimeSpan Elapsed();
/// Rounded up, and rounded down as the countdown shows it.
int GetRemainingSeconds();
int GetDisplayRemainingSeconds();
/// "1:05:00" or "59:59".
std::string FormatRemaining(int totalSeconds);

/// Begins the saved period, or picks it up again.
void Start();
/// Ends the period if its time is up.
void GeneratePendingLives();
/// Lengthens the period.
void UpdateTimer(int seconds);

void PauseCountdown();
void ResumeCountdown();
void PostponeStart(int64_t deltaTicks);

/// Stops the countdown; Cancel also saves that.
void CancelTimer();
void Cancel();
void ClearTimerData();

}  // namespace vintral::UnlimitedLifeTimer
