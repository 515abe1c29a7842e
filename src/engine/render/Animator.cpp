/*
 * Runs one named tween at a time: Play replaces the current tween, and OnUpdate moves on to the
 * state's `next` once that tween is no longer active, so states can form chains and loops.
 */
#include "engine/render/Animator.h"

#include "engine/core/Log.h"

namespace engine {

// The running state and its tween are left out, so two animators never share a tween.
Animator::Animator(const Animator& original)
    : Component(original), defaultState(original.defaultState), _states(original._states) {}

Animator& Animator::Define(std::string name, State state, std::string next) {
    _states[std::move(name)] = {std::move(state), std::move(next)};
    return *this;
}

void Animator::Play(const std::string& name) {
    const auto state = _states.find(name);
    if (state == _states.end()) return Log::Warning("[Animator] {} has no state \"{}\".", node.Path(), name);
    _tween.Kill();
    _current = name;
    _tween = state->second.start(node);
}

void Animator::Stop() {
    _tween.Kill();
    _current.clear();
}

float Animator::CurrentStateLength() const {
    return _current.empty() ? 0 : _tween.Duration();
}

void Animator::OnEnable() {
    if (!defaultState.empty()) Play(defaultState);
}

void Animator::OnUpdate() {
    // `_current` is only ever set to a defined name and states are never removed, so `at` finds
    // it.
    if (_current.empty() || _tween.IsActive()) return;
    if (const std::string& next = _states.at(_current).next; !next.empty()) Play(next);
}

}  // namespace engine
