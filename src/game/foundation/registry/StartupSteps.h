#pragma once

#include <functional>

#include "game/foundation/registry/Registry.h"

namespace vintral {

using StartupStep = std::function<void()>;

/// What the later features do with the saved data at start-up, one step a feature in the order of the game scene's
/// installers: the loading scene runs them once in each run, after the saved data is loaded and the first half's
/// migrations have run, and before the game scene reads it. No scene exists yet, so a feature adds its step from its
/// own folder while the program starts:
///
///     const bool added = StartupSteps().Add("Daily", MigrateDailyPuzzleProgress);
Registry<StartupStep>& StartupSteps();

/// Runs every step that was added, in the registry's order.
void RunStartupSteps();

}  // namespace vintral
