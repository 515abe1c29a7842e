#pragma once

#include <cstdint>

/// Game time and real time, in seconds since launch. Both move once a step.
namespace engine::Time {

inline constexpr float StepSeconds = 1.0f / 60;
/// A wait counts as over this much early, so that 0.05 s is three steps however it was rounded.
inline constexpr double Tolerance = 1e-5;

/// Game time: it runs at the time scale.
double Now();
float Delta();

/// Real time: not scaled, and it includes time spent suspended.
double Real();
constexpr float UnscaledDelta() {
    return StepSeconds;
}

int64_t StepCount();

float Scale();
void SetScale(float scale);

/// For the host: begins a step, and adds real time that passed with no step run.
void Advance();
void Skip(double seconds);

}  // namespace engine::Time
