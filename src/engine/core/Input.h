#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

/// The first pointer (the mouse or a finger) as it is during this step, in Screen pixels, and the keyboard.
namespace engine::Input {

/// The keys that edit a text, and F12, which opens the debug console; letters arrive as typed text instead.
enum class Key { Backspace, Delete, Left, Right, Home, End, SelectAll, Enter, Console };

Vec2 Position();
bool IsHeld();
bool WasPressed();
bool WasReleased();
/// Notches turned this step; up is positive.
float Wheel();

/// UTF-8 typed this step, whatever the keyboard's layout; a composed character arrives whole.
const std::string& TypedText();
const std::vector<Key>& PressedKeys();
/// A text field has the focus, so the host should take text from the keyboard.
bool WantsText();
void SetWantsText(bool wants);

/// For the host. A step takes at most one press or release from the queue, so even the quickest tap is seen.
void QueuePress(Vec2 position);
void QueueMove(Vec2 position);
void QueueRelease(Vec2 position);
void QueueWheel(float notches);
void QueueText(std::string_view typed);
void QueueKey(Key key);
void Step();

}  // namespace engine::Input
