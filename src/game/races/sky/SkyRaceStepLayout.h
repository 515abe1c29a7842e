#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace vintral {

/// Where the path view puts its platforms for each number of steps a stage can have. A stage of N steps stands on
/// N - 1 platforms; its last step lands on the finish point.
struct SkyRaceStepLayout {
    static constexpr int MaxSteps = 7;
    static constexpr int MinStepCount = 3;
    static constexpr int MaxStepCount = 8;

    struct StepEntry {
        bool active = false;
        /// (0, 0) keeps the platform where it was placed.
        engine::Vec2 anchored{};
    };

    struct Layout {
        int stepCount = 0;
        std::array<StepEntry, MaxSteps> steps{};
    };

    /// A layout for every step count from 3 to 8: the platforms zigzag up from the start area to the finish point,
    /// evenly spaced between `bottomY` and `topY`.
    static SkyRaceStepLayout Shipped(float bottomY, float topY, float swingX);

    /// The first layout for that step count.
    bool TryGet(int stepCount, const Layout*& layout) const;

    std::vector<Layout> layouts;
};

}  // namespace vintral
