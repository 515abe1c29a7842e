#include "engine/render/paint/TextureCache.h"

#include <bit>

#include "engine/render/paint/SpriteSource.h"
#include "engine/text/GlyphField.h"

namespace engine {
namespace {

constexpr float SmallestSide = 32, LargestSide = 1024;
/// A picture is stretched this much before the next size is made, so that a pulsing icon needs only one.
constexpr float Stretch = 1.1f;
constexpr int MostPicturePages = 6;

}  // namespace

const Atlas::Region& TextureCache::Picture(const SpriteSource& source, float pixels) {
    const auto side = int(std::bit_ceil(unsigned(std::clamp(pixels / Stretch, SmallestSide, LargestSide))));
    return Rasterized(source, std::min(side, source.FinestSide()), 0);
}

const Atlas::Region& TextureCache::Halo(const SpriteSource& source, int reach) {
    return Rasterized(source, HaloSide, reach);
}

const Atlas::Region& TextureCache::Rasterized(const SpriteSource& source, int side, int haloReach) {
    const auto [entry, isNew] = _pictures.try_emplace({&source, side, haloReach});
    if (isNew) {
        Bitmap bitmap = source.Rasterize(side);
        if (haloReach > 0) bitmap = bitmap.Halo(haloReach);
        bitmap = bitmap.Padded(1);
        entry->second = _pictureAtlas.Add(bitmap.size, bitmap.texels.data(), 1);
    }
    return entry->second;
}

const TextureCache::Glyph& TextureCache::Letter(uint32_t glyph) {
    const auto [entry, isNew] = _letters.try_emplace(glyph);
    if (isNew) {
        const GlyphField field = GlyphField::Of(glyph);
        if (!field.texels.empty()) entry->second = {_letterAtlas.Add(field.size, field.texels.data()), field.bounds};
    }
    return entry->second;
}

void TextureCache::Trim() {
    if (_pictureAtlas.PageCount() <= MostPicturePages) return;
    _pictures.clear();
    _pictureAtlas.Clear();
}

}  // namespace engine
