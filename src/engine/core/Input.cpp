#include "engine/core/Input.h"

#include <deque>
#include <utility>

#include "engine/core/Static.h"

namespace engine::Input {
namespace {

enum class Change { Press, Move, Release };

struct Pointer {
    std::deque<std::pair<Change, Vec2>> queue;
    Vec2 position;
    bool held = false;
    bool wasHeld = false;
    float queuedWheel = 0;
    float wheel = 0;
};
Static<Pointer> pointer;

}  // namespace

Vec2 Position() {
    return pointer->position;
}

bool IsHeld() {
    return pointer->held;
}

bool WasPressed() {
    return pointer->held && !pointer->wasHeld;
}

bool WasReleased() {
    return !pointer->held && pointer->wasHeld;
}

float Wheel() {
    return pointer->wheel;
}

void QueuePress(Vec2 position) {
    pointer->queue.emplace_back(Change::Press, position);
}

void QueueMove(Vec2 position) {
    pointer->queue.emplace_back(Change::Move, position);
}

void QueueRelease(Vec2 position) {
    pointer->queue.emplace_back(Change::Release, position);
}

void QueueWheel(float notches) {
    pointer->queuedWheel += notches;
}

void Step() {
    Pointer& state = *pointer;
    state.wasHeld = state.held;
    state.wheel = std::exchange(state.queuedWheel, 0);
    while (!state.queue.empty() && state.held == state.wasHeld) {
        const auto [change, position] = state.queue.front();
        state.queue.pop_front();
        state.position = position;
        if (change != Change::Move) state.held = change == Change::Press;
    }
}

}  // namespace engine::Input
