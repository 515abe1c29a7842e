/*
 * Checks that the low quality settings change the haptic state once and then leave the player's
 * choice alone.
 */
#include "game/foundation/rendering/PerformanceManager.h"
#include "game/foundation/save/PlayerData.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

using PerformanceManagerTest = AppTest;

TEST_F(PerformanceManagerTest, TheLowTierTurnsHapticsOffOnlyOnce) {
    PerformanceManager::ApplyLowQualitySettings();
    EXPECT_EQ(PlayerData::HapticState.Get(), 1);

    // Stands for the player's own change; the second call must not write 1 again.
    PlayerData::HapticState.Set(0);
    PerformanceManager::ApplyLowQualitySettings();
    EXPECT_EQ(PlayerData::HapticState.Get(), 0);
}

}  // namespace
