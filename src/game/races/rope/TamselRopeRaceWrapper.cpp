/*
 * Registers a debug page and ties each of its buttons to one debug method of the race manager.
 */
#include "game/races/rope/TamselRopeRaceWrapper.h"

#include "game/races/rope/KnittingRaceManager.h"

namespace vintral {
namespace {

// The initializer does the registering before main code runs; the variable itself is not read.
[[maybe_unused]] const bool added =
    DebugCategories().Add("Rope Race", [] { return std::make_unique<TamselRopeRaceWrapper>(); });

// Looks the manager up at each press, not when the page is declared, so a press without a manager
// does nothing.
std::function<void()> WithRace(void (KnittingRaceManager::*operation)()) {
    return [operation] {
        if (const auto race = KnittingRaceManager::Instance()) (race.Get()->*operation)();
    };
}

}  // namespace

void TamselRopeRaceWrapper::DeclareOptions(DebugOptions& options) {
    options.Button("ResetRopeRace", WithRace(&KnittingRaceManager::Debug_ResetKnittingRace))
        .Button("AddWinToMyself", WithRace(&KnittingRaceManager::Debug_AddWinToMySelf));
    options.Button("AddWinToBot1", WithRace(&KnittingRaceManager::Debug_AddWinToBot1))
        .Button("AddWinToBot2", WithRace(&KnittingRaceManager::Debug_AddWinToBot2))
        .Button("AddWinToBot3", WithRace(&KnittingRaceManager::Debug_AddWinToBot3))
        .Button("AddWinToBot4", WithRace(&KnittingRaceManager::Debug_AddWinToBot4));
}

}  // namespace vintral
