/*
 * Opens the clip named by each mechanic introduction and checks that it is square and has more
 * than ten frames.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "engine/render/paint/ClipFile.h"
#include "game/popups/level/MechanicControl.h"

namespace vintral {
namespace {

TEST(MechanicControlTest, EveryIntroductionHasASquareClipThatMoves) {
    std::vector controls(MechanicControls().begin(), MechanicControls().end());
    // Added by hand to a copy of the list, so its clip gets the same checks.
    controls.push_back(RainbowFabricMechanicControl());
    for (const MechanicControl& control : controls) {
        SCOPED_TRACE(control.videoClip);
        const auto clip = engine::ClipFile::Open(engine::Paths::Asset(fmt::format("clips/{}.webp", control.videoClip)));
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Size().x, clip->Size().y);
        EXPECT_GT(clip->FrameCount(), 10);
    }
}

}  // namespace
}  // namespace vintral
