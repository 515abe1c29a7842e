#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/paint/StraightPixels.h"

/// Turns a small picture into the knots of a daily level: each opaque pixel is a knot, and each colour of the picture,
/// once nearly equal ones are merged, is a knot and bobbin colour.
namespace vintral::DailyPuzzleSystem {

/// A picture as colour ids, made once by the reader.
struct PixelArtData {
    PixelArtData(int width, int height, std::vector<engine::Color> palette, std::vector<int> colorIds);

    int Width;
    int Height;
    /// Index = colour id.
    std::vector<engine::Color> Palette;
    /// The id of pixel (x, y) at x + y * Width, where row 0 is the bottom one; -1 for an empty pixel.
    std::vector<int> ColorIds;

    int GetColorId(int x, int y) const { return ColorIds[size_t(x + y * Width)]; }
    int GetKnotCount() const;
    int GetKnotCountForColor(int colorId) const;
};

namespace PixelArtReader {

/// An 8-bit opacity below this leaves the pixel empty.
inline constexpr int AlphaThreshold = 25;
/// The largest difference of a channel, out of 255, for two colours to be one.
inline constexpr int ColorMatchThreshold = 10;

PixelArtData Read(const engine::StraightPixels& texture);
/// Red, green and blue each differ by at most ColorMatchThreshold; opacity is not compared.
bool ColorsMatch(engine::StraightPixels::Pixel a, engine::StraightPixels::Pixel b);
/// The root of `a`, halving the path on the way.
int Find(std::vector<int>& parent, int a);
/// Hangs the root of `a` under the root of `b`.
void Union(std::vector<int>& parent, int a, int b);

}  // namespace PixelArtReader
}  // namespace vintral::DailyPuzzleSystem
