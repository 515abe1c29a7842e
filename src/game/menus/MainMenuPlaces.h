#pragma once

// The places of the home screen that features fill from their own folders. A feature joins them from its install,
// for as long as its manager lives.

#include <functional>

#include "game/foundation/slots/SlotTable.h"

namespace vintral {

class MainMenu;

/// The home screen has been built. A feature installed before the menu builds its parts into it here, in this
/// order; one installed after the menu builds them from its install, as the boosters do.
inline SlotTable<MainMenu&> MainMenuBuilt{
    "MainMenuBuilt", {"ConsecutiveWinMainMenuUIController", "ButtonQuestMainMenuUIController", "DailyBonusMainView"}};

/// Whether the win streak's shelf stands on the home screen, so that the play button and the path make room for it.
inline SlotChain<> HomeShowsWinStreak{"HomeShowsWinStreak", {"ConsecutiveWinManager"}};

/// Whether the button quest's widget shows, which lowers the first button of each column.
inline SlotChain<> HomeShowsButtonQuest{"HomeShowsButtonQuest", {"ButtonQuestMainMenuUIController"}};

/// Back home after a win, a feature whose own screen shows first may hold back the coins' flight into the bar. A
/// feature that holds them answers true and calls `release` once, when its screen has closed or has not opened in
/// time (the race waits 3 s of real time for its run view).
inline SlotChain<const std::function<void()>&> HomeCoinsHeldBack{"HomeCoinsHeldBack", {"SkyRaceManager"}};

}  // namespace vintral
