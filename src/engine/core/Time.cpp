/*
 * Keeps game time and real time as running sums, both moved by Advance in fixed steps of 1/60 s,
 * with only game time scaled.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Calendar.h"
#include "engine/core/Static.h"

namespace engine::Time {
namespace {

constexpr double Step = 1.0 / 60;

struct Clocks {
    double game = 0;
    double real = 0;
    int64_t steps = 0;
    float scale = 1;
    float delta = StepSeconds;
};
Static<Clocks> clocks;

int64_t Ticks(double seconds) {
    return std::llround(seconds * Calendar::TicksPerSecond);
}

}  // namespace

double Now() {
    return clocks->game;
}

float Delta() {
    return clocks->delta;
}

double Real() {
    return clocks->real;
}

int64_t StepCount() {
    return clocks->steps;
}

float Scale() {
    return clocks->scale;
}

void SetScale(float scale) {
    constexpr float Fastest = 100;
    // Clamp would pass NaN through, and the game clock would then stay NaN.
    clocks->scale = std::isnan(scale) ? 1 : std::clamp(scale, 0.0f, Fastest);
}

void Advance() {
    ++clocks->steps;
    clocks->delta = StepSeconds * clocks->scale;
    clocks->game += Step * clocks->scale;
    Skip(Step);
}

void Skip(double seconds) {
    // Rounds the running totals, not the step, so errors do not add up: from zero, three steps
    // move the calendar 166,667, 166,666 and 166,667 ticks, 500,000 in all.
    Calendar::Advance(Ticks(clocks->real + seconds) - Ticks(clocks->real));
    clocks->real += seconds;
}

}  // namespace engine::Time
