#pragma once

#include "playtest/Playtest.h"

/// Finding one's way between the main menu and a level.
namespace playtest {

/// The home screen is up and its Play button can be pressed.
bool CanPressPlay();
/// Presses what closes or continues the topmost popup, until none is left.
void Dismiss(Playtest& play);
/// Runs until the board takes taps or `orElse` holds. If it meets the main menu on the way, it dismisses what the
/// landing shows and presses Play.
void UntilBoard(Playtest& play, const std::function<bool()>& orElse = {});
/// As UntilBoard, and leaves the level's intro popups by their exit buttons, since a Claim button would use a booster.
void LeaveIntroPopups(Playtest& play);

}  // namespace playtest
