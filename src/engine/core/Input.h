#pragma once

#include "engine/core/Math.h"

/// The first pointer (the mouse or a finger) as it is during this step, in Screen pixels.
namespace engine::Input {

Vec2 Position();
bool IsHeld();
bool WasPressed();
bool WasReleased();
/// Notches turned this step; up is positive.
float Wheel();

/// For the host. A step takes at most one press or release from the queue, so even the quickest tap is seen.
void QueuePress(Vec2 position);
void QueueMove(Vec2 position);
void QueueRelease(Vec2 position);
void QueueWheel(float notches);
void Step();

}  // namespace engine::Input
