#pragma once

#include "game/Game.h"

namespace vintral {

/// Three quality tiers. Nothing chooses one yet.
class PerformanceManager {
public:
    /// 0 low, 1 medium, 2 high.
    static inline Static<int> PerformanceState{2};

    static void ApplyLowQualitySettings();
    static void ApplyMediumQualitySettings();
    static void ApplyHighQualitySettings();
    /// Only the first time, so that a player who turns haptics back on keeps them.
    static void DisabledHaptic();
};

}  // namespace vintral
