/*
 * Builds a table with one zigzag layout per step count and looks layouts up by that count.
 */
#include "game/races/sky/SkyRaceStepLayout.h"

#include <algorithm>

namespace vintral {

SkyRaceStepLayout SkyRaceStepLayout::Shipped(float bottomY, float topY, float swingX) {
    SkyRaceStepLayout table;
    for (int stepCount = MinStepCount; stepCount <= MaxStepCount; ++stepCount) {
        Layout layout{.stepCount = stepCount};
        const int platforms = std::min(stepCount - 1, MaxSteps);
        // The start area and the finish point take the two ends, so the platforms share the gaps between them.
        const float gap = (topY - bottomY) / static_cast<float>(platforms + 1);
        // Five steps between y 0 and 500 give 4 platforms and a gap of 100: y is 100, 200, 300,
        // 400, with x swinging right first. Entries past the last platform stay inactive.
        for (int i = 0; i < platforms; ++i) {
            const float side = i % 2 == 0 ? 1.0f : -1.0f;
            layout.steps[static_cast<size_t>(i)] = {
                .active = true, .anchored = {side * swingX, bottomY + gap * static_cast<float>(i + 1)}};
        }
        table.layouts.push_back(layout);
    }
    return table;
}

// On failure `layout` is left untouched. On success it points into `layouts`, so changing that
// vector can invalidate it.
bool SkyRaceStepLayout::TryGet(int stepCount, const Layout*& layout) const {
    const auto found = std::ranges::find(layouts, stepCount, &Layout::stepCount);
    if (found == layouts.end()) return false;
    layout = &*found;
    return true;
}

}  // namespace vintral
