#pragma once

#include "playtest/Playtest.h"

/// Finding one's way between the main menu and a level.
namespace playtest {

/// The home screen is up and its Play button can be pressed.
bool CanPressPlay();
/// Runs until the board takes taps or `orElse` holds. It presses Play if it meets the main menu on the way.
void UntilBoard(Playtest& play, const std::function<bool()>& orElse = {});

}  // namespace playtest
