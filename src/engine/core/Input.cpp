/*
 * Gathers what the host reports in queues, and lets Step turn them into the state that the other
 * functions read. That state then holds until the next Step, so everything that runs within a step
 * sees the same input.
 */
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

struct Keyboard {
    std::string queuedText;
    std::vector<Key> queuedKeys;
    std::string text;
    std::vector<Key> keys;
    bool wantsText = false;
};
Static<Keyboard> keyboard;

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

const std::string& TypedText() {
    return keyboard->text;
}

const std::vector<Key>& PressedKeys() {
    return keyboard->keys;
}

bool WantsText() {
    return keyboard->wantsText;
}

void SetWantsText(bool wants) {
    keyboard->wantsText = wants;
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
    // Turns reported between two steps add up, while presses and moves keep their order in the
    // queue.
    pointer->queuedWheel += notches;
}

void QueueText(std::string_view typed) {
    keyboard->queuedText += typed;
}

void QueueKey(Key key) {
    keyboard->queuedKeys.push_back(key);
}

void Step() {
    // Taking the queued text also empties the queue, so typed text and keys last for one step.
    keyboard->text = std::exchange(keyboard->queuedText, {});
    keyboard->keys = std::exchange(keyboard->queuedKeys, {});
    Pointer& state = *pointer;
    // Must come before the loop, which compares against it, as do WasPressed and WasReleased.
    state.wasHeld = state.held;
    state.wheel = std::exchange(state.queuedWheel, 0);
    // Stops once the button has changed, and leaves the rest for later steps. With a press, a move
    // and a release queued, the first step takes the press, and the second takes the move and the
    // release.
    while (!state.queue.empty() && state.held == state.wasHeld) {
        const auto [change, position] = state.queue.front();
        state.queue.pop_front();
        state.position = position;
        if (change != Change::Move) state.held = change == Change::Press;
    }
}

}  // namespace engine::Input
