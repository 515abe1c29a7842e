/*
 * Turns a picture's pixels into a palette and one colour id per pixel. Read gathers the distinct
 * colours, joins near ones into groups with Find and Union over a parent array, and numbers the
 * groups in the order they are met. Each pixel then gets its id through the root of its colour's
 * group, so the ids and the palette indices agree.
 */
#include "game/daily/levels/PixelArtReader.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace vintral::DailyPuzzleSystem {

PixelArtData::PixelArtData(int width, int height, std::vector<engine::Color> palette, std::vector<int> colorIds)
    : Width(width), Height(height), Palette(std::move(palette)), ColorIds(std::move(colorIds)) {}

int PixelArtData::GetKnotCount() const {
    return static_cast<int>(std::ranges::count_if(ColorIds, [](int id) { return id != -1; }));
}

int PixelArtData::GetKnotCountForColor(int colorId) const {
    // Passing -1 counts the empty pixels.
    return static_cast<int>(std::ranges::count(ColorIds, colorId));
}

namespace PixelArtReader {

bool ColorsMatch(engine::StraightPixels::Pixel a, engine::StraightPixels::Pixel b) {
    for (int channel = 0; channel < 3; ++channel) {
        // The limit itself still matches: 200 and 210 are one colour, 200 and 211 are two.
        if (std::abs(int(a[channel]) - int(b[channel])) > ColorMatchThreshold) return false;
    }
    return true;
}

int Find(std::vector<int>& parent, int a) {
    // A root is its own parent, which ends the loop. The array must therefore start with each
    // element pointing at itself, as Read sets it up.
    while (parent[a] != a) {
        parent[a] = parent[parent[a]];
        a = parent[a];
    }
    return a;
}

void Union(std::vector<int>& parent, int a, int b) {
    const int rootA = Find(parent, a);
    const int rootB = Find(parent, b);
    if (rootA != rootB) parent[rootA] = rootB;
}

PixelArtData Read(const engine::StraightPixels& texture) {
    const int width = texture.size.x;
    const int height = texture.size.y;

    // Each distinct red, green and blue once, in the order met; the first pixel of a key gives its opacity.
    std::vector<engine::StraightPixels::Pixel> raw;
    std::unordered_map<uint32_t, int> rawIndexOfKey;
    std::vector<int> rawIndexOfPixel(texture.pixels.size(), -1);
    for (size_t i = 0; i < texture.pixels.size(); ++i) {
        const engine::StraightPixels::Pixel pixel = texture.pixels[i];
        if (pixel.a < AlphaThreshold) continue;
        const uint32_t key = uint32_t(pixel.r) << 16 | uint32_t(pixel.g) << 8 | pixel.b;
        // The size is taken before the push, so a new colour is given the index it is about to
        // fill. A known key keeps its first index.
        const auto [entry, isNew] = rawIndexOfKey.try_emplace(key, static_cast<int>(raw.size()));
        if (isNew) raw.push_back(pixel);
        rawIndexOfPixel[i] = entry->second;
    }

    std::vector<int> parent(raw.size());
    for (size_t k = 0; k < raw.size(); ++k) parent[k] = static_cast<int>(k);
    for (size_t i = 0; i < raw.size(); ++i) {
        for (size_t j = i + 1; j < raw.size(); ++j) {
            // Matching chains through neighbours: reds of 100, 108 and 116 with equal green and
            // blue become one group, though 100 and 116 differ by 16. The work grows with the
            // square of the number of distinct colours.
            if (ColorsMatch(raw[i], raw[j])) Union(parent, static_cast<int>(i), static_cast<int>(j));
        }
    }

    // A group is numbered when its first member appears, and takes its root's colour.
    std::vector<int> idOfRoot(raw.size(), -1);
    std::vector<engine::Color> palette;
    for (size_t i = 0; i < raw.size(); ++i) {
        const int root = Find(parent, static_cast<int>(i));
        if (idOfRoot[root] != -1) continue;
        idOfRoot[root] = static_cast<int>(palette.size());
        // The root need not be the colour met first. For reds of 100, 108 and 116 met in that
        // order, 100 is hung under 108 and 108 under 116, so the group is drawn with 116.
        const engine::StraightPixels::Pixel colour = raw[root];
        palette.push_back({colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, colour.a / 255.0f});
    }

    std::vector<int> colorIds(texture.pixels.size(), -1);
    for (size_t i = 0; i < texture.pixels.size(); ++i) {
        // Pixels that were passed over as too transparent keep -1.
        if (rawIndexOfPixel[i] != -1) colorIds[i] = idOfRoot[Find(parent, rawIndexOfPixel[i])];
    }
    return {width, height, std::move(palette), std::move(colorIds)};
}

}  // namespace PixelArtReader
}  // namespace vintral::DailyPuzzleSystem
