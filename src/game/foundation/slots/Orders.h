#pragma once

#include <memory>
#include <string>

#include "game/foundation/slots/SlotTable.h"
#include "services/publisher/Params.h"

// Every order that the design fixes across features, each as one table. A row is named after the manager or screen
// part that fills it and, where the owner has more than one hook, the hook: "ConsecutiveWinManager.OnLevelFailed".
// A feature joins its rows by those names from its own folder, and the rows that nobody joined are skipped. Join a
// row with its name written out, as `Table.Join("Owner.Hook", ...)`: scripts/check-todos lists the rows that no
// code joins that way.

namespace vintral {

class IMainMenuLandingStep;

/// How a level ended. The developer's skip buttons also count a level played for the races.
struct LevelEnd {
    bool isDeveloperSkip = false;
};

// The home screen (MainMenu).

/// Failures put off while the app was away, applied as the home screen opens.
extern SlotTable<> MainMenuDeferredFailures;
/// The feature parts that the home screen opens after its own widgets, and its own widgets' replacements.
extern SlotTable<> MainMenuOpening;
/// What the home screen closes, after its own widgets.
extern SlotTable<> MainMenuClosing;
/// What the level's screen opens as it shows a level.
extern SlotTable<> LevelScreenOpening;
/// What the level's screen closes as it leaves for the next level.
extern SlotTable<> LevelScreenLeaving;

}  // namespace vintral
