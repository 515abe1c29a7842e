/*
 * Registers a developer menu page during static initialization; its one button resets the race's
 * state and restarts the game.
 */
#include "game/races/sky/TamselBobbinRaceWrapper.h"

#include "game/foundation/debug/DebugOptions.h"
#include "game/races/sky/SkyRaceManager.h"

namespace vintral {
namespace {

[[maybe_unused]] const bool added =
    DebugCategories().Add("Dozeru Riva", [] { return std::make_unique<TamselBobbinRaceWrapper>(); });

}  // namespace

void TamselBobbinRaceWrapper::DeclareOptions(DebugOptions& options) {
    options.Button("ResetBobbinRace", ResetBobbinRace);
}

void TamselBobbinRaceWrapper::ResetBobbinRace() {
    // Without a manager there is no state to reset, and the restart is skipped too.
    const auto race = SkyRaceManager::Instance();
    if (!race) return;
    race->DebugResetAllEventState();
    Restart();
}

}  // namespace vintral
