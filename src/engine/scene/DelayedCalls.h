#pragma once

#include <optional>

#include "engine/core/Event.h"

/// The calls that wait for a moment of game time. The game reaches them through Component::CallAfter.
namespace engine::DelayedCalls {

/// An `interval` above 0 repeats the call.
void Add(Owner owner, MethodKey method, float seconds, float interval, Action action);
/// With no method, all of the owner's.
void Cancel(Owner owner, std::optional<MethodKey> method);
bool IsPending(Owner owner, MethodKey method);

/// Earliest first. Calls made meanwhile wait for the next step.
void RunDue();

}  // namespace engine::DelayedCalls
