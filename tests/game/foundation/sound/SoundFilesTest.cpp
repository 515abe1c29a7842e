/*
 * Loads each file in the sounds folder and measures its samples: the peak must lie within bounds,
 * and the end must either die away or, for a loop, lead into the start without a jump.
 */
#include <gtest/gtest.h>

#include "engine/audio/Clip.h"
#include "engine/core/Paths.h"

using namespace engine;

namespace {

int Peak(std::span<const int16_t> samples) {
    int peak = 0;
    // Widened to int first, so that the absolute value of -32768 fits.
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The jump from a loop's end to its start, against the largest step between samples in the 10 ms on either side.
void ExpectSmoothJoin(const Clip& clip) {
    const int count = static_cast<int>(clip.samples.size());
    // Compares samples of the same channel and wraps at the ends: in stereo, index 0 is set
    // against count - 2. The clip must be longer than the reach, or the wrapped index would go
    // negative.
    const auto stepInto = [&](int index) {
        return std::abs(clip.samples[(index + count) % count] - clip.samples[(index + count - clip.channels) % count]);
    };
    int atJoin = 0;
    int nearby = 0;
    // At 44100 Hz in stereo this gives 441 * 2 = 882 samples on each side.
    const int reach = clip.rate / 100 * clip.channels;
    for (int index = -reach; index < reach; ++index) {
        // The first sample of each channel is the step across the join; the rest set the limit.
        int& largest = index >= 0 && index < clip.channels ? atJoin : nearby;
        largest = std::max(largest, stepInto(index));
    }
    EXPECT_LE(atJoin, nearby);
}

}  // namespace

TEST(SoundFilesTest, NoneIsSilentClipsOrClicks) {
    constexpr int FullScale = 32767;
    int files = 0;
    for (const auto& file : std::filesystem::directory_iterator(Paths::Asset("sounds"))) {
        const std::string name = file.path().stem();
        SCOPED_TRACE(name);
        const Clip clip = Clip::Load(name).value();
        const int peak = Peak(clip.samples);
        EXPECT_GT(peak, FullScale / 10);
        EXPECT_LT(peak, FullScale * 9 / 10);

        const bool loops =
            name.ends_with("Music") || name == "ShinyCoin" || name == "ShuffleLoop" || name == "DailyRopeLoop";
        if (loops) {
            ExpectSmoothJoin(clip);
        } else {
            // The last 32 samples must stay below 65, and the clip must have at least that many.
            EXPECT_LT(Peak(std::span(clip.samples).last(32)), FullScale / 500);
        }
        ++files;
    }
    // Keeps an emptied folder from passing with nothing checked.
    EXPECT_GE(files, 39);
}
