/*
 * Checks how a picture's pixels become colour ids and a palette, and how a PNG file is read into
 * pixels. Most tests pass a picture of one row straight to PixelArtReader::Read. Each pixel gets
 * an id that points into Palette, or -1 where there is no knot.
 */
#include <gtest/gtest.h>

#include "engine/host/Folders.h"
#include "game/daily/levels/PixelArtReader.h"

namespace vintral::DailyPuzzleSystem {
namespace {

using Pixel = engine::StraightPixels::Pixel;

engine::StraightPixels Row(std::vector<Pixel> pixels) {
    // The width is taken before the move, after which the vector's size can't be relied on.
    const int width = static_cast<int>(pixels.size());
    return {{width, 1}, std::move(pixels)};
}

engine::Color Straight(Pixel pixel) {
    return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

TEST(PixelArtReaderTest, NearColoursMergeIntoTheRootOfTheirGroupInTheOrderTheyAppear) {
    const Pixel a{200, 10, 10, 255}, b{205, 12, 8, 255}, c{10, 10, 200, 255};
    const PixelArtData data = PixelArtReader::Read(Row({a, c, b, a, c}));
    // Ids follow the order in which groups first appear: a opens 0, c opens 1, and b joins a's
    // group rather than opening a third.
    EXPECT_EQ(data.ColorIds, (std::vector<int>{0, 1, 0, 0, 1}));
    // A's group hangs under B, which was met later, so B gives the colour.
    ASSERT_EQ(data.Palette.size(), 2u);
    EXPECT_EQ(data.Palette[0].r, Straight(b).r);
    EXPECT_EQ(data.Palette[1].b, Straight(c).b);
    EXPECT_EQ(data.GetKnotCountForColor(0), 3);

    // Each matches the next, so all are one though the ends differ by 20.
    const PixelArtData chain = PixelArtReader::Read(Row({{100, 0, 0, 255}, {110, 0, 0, 255}, {120, 0, 0, 255}}));
    EXPECT_EQ(chain.Palette.size(), 1u);
    EXPECT_EQ(chain.ColorIds, (std::vector<int>{0, 0, 0}));
}

TEST(PixelArtReaderTest, OpacityDecidesWhatIsAKnotAndIsNotCompared) {
    const PixelArtData data =
        PixelArtReader::Read(Row({{50, 50, 50, 24}, {50, 50, 50, 25}, {50, 50, 50, 200}, {0, 0, 0, 0}}));
    // Alpha 24 is dropped and 25 is kept. The two kept pixels are 175 apart in alpha and still
    // share an id.
    EXPECT_EQ(data.ColorIds, (std::vector<int>{-1, 0, 0, -1}));
    EXPECT_EQ(data.GetKnotCount(), 2);
    // The first pixel of a colour gives its opacity.
    EXPECT_FLOAT_EQ(data.Palette.at(0).a, 25 / 255.0f);

    const PixelArtData clear = PixelArtReader::Read({{3, 3}, std::vector<Pixel>(9, Pixel(255, 255, 255, 0))});
    EXPECT_TRUE(clear.Palette.empty());
    EXPECT_EQ(clear.GetKnotCount(), 0);
}

TEST(PixelArtReaderTest, ChannelsAreComparedAsUnsignedBytes) {
    // These differ by 6. Read as a signed byte, 133 would be -123 and the gap 250.
    EXPECT_TRUE(PixelArtReader::ColorsMatch({127, 0, 0, 255}, {133, 0, 0, 0}));
    // As signed bytes, 255 would be -1, only 1 away from 0, and would match.
    EXPECT_FALSE(PixelArtReader::ColorsMatch({0, 0, 0, 255}, {255, 0, 0, 255}));
    // 11 in a single channel is already too far, whereas steps of 10 merge in the chain above.
    EXPECT_FALSE(PixelArtReader::ColorsMatch({0, 0, 0, 255}, {0, 0, 11, 255}));
}

TEST(PixelArtReaderTest, AFileIsReadStraightWithItsBottomRowFirst) {
    // Half-transparent red would come back darkened from a premultiplied bitmap.
    const engine::StraightPixels written{{2, 2},
                                         {{200, 0, 0, 128}, {0, 200, 0, 255}, {0, 0, 200, 255}, {9, 9, 9, 255}}};
    const std::filesystem::path folder = engine::Folders::MakeTemporary();
    written.WritePng(folder / "picture.png");
    const std::optional<engine::StraightPixels> read = engine::StraightPixels::Read(folder / "picture.png");
    // The folder goes before the assertion, which would leave the test on failure and keep the
    // folder on disk.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pixels, written.pixels);

    const PixelArtData data = PixelArtReader::Read(*read);
    EXPECT_EQ(data.GetColorId(0, 0), 0);
    // The four colours are all far apart, so each id equals its pixel's index: row 1 * width 2 +
    // column 1 = 3.
    EXPECT_EQ(data.GetColorId(1, 1), 3);
    EXPECT_FLOAT_EQ(data.Palette[0].r, 200 / 255.0f);
    EXPECT_FALSE(engine::StraightPixels::Read(folder / "missing.png"));
}

}  // namespace
}  // namespace vintral::DailyPuzzleSystem
