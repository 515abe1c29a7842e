#include "game/profile/TamselPlayerStatsWrapper.h"

#include "game/profile/PlayerInGameStatsManager.h"

namespace vintral {
namespace {

[[maybe_unused]] const bool added =
    DebugCategories().Add("Player Stats", [] { return std::make_unique<TamselPlayerStatsWrapper>(); });

/// The figures are the manager's, which loads them; without it there are none to show or reset.
std::function<void()> WithStats(void (*operation)()) {
    return [operation] {
        if (PlayerInGameStatsManager::Instance()) operation();
    };
}

}  // namespace

void TamselPlayerStatsWrapper::DeclareOptions(DebugOptions& options) {
    options.Button("PrintPlayerStats", WithStats(&PlayerInGameStatsManager::PrintPlayerInGameStats))
        .Button("ResetPlayerStats", WithStats(&PlayerInGameStatsManager::ResetPlayerInGameStats));
}

}  // namespace vintral
