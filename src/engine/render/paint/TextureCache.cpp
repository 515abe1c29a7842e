#include "engine/render/paint/TextureCache.h"

#include <bit>

#include "engine/core/Screen.h"
#include "engine/render/paint/SpriteSource.h"
#include "engine/text/GlyphField.h"

namespace engine {
namespace {

constexpr float SmallestSide = 32, LargestSide = 1024;
/// A picture is stretched this much before the next size is made, so that a pulsing icon needs only one.
constexpr float Stretch = 1.1f;
constexpr int MostPicturePages = 8;
/// A new scene shows few of the pictures of the last ones, and some pages are full of those. Keeping a second page of
/// them held 4 MB more at the peak, and starting again from one made loads no slower.
constexpr int PicturePagesForANewScene = 1;
constexpr int LargestSideOnAPage = 256;
/// Large pictures are kept up to this many screenfuls, or as long as they are in sight.
constexpr int KeptScreens = 2;

int Area(Vec2i size) {
    return size.x * size.y;
}

}  // namespace

const Atlas::Region& TextureCache::Picture(const SpriteSource& source, float pixels) {
    const float wanted = std::clamp(pixels / Stretch, SmallestSide, LargestSide);
    const int side = std::min(int(std::bit_ceil(unsigned(wanted))), source.FinestSide());
    if (side <= LargestSideOnAPage) return Rasterized(source, side, 0);
    const int threeQuarters = side / 4 * 3;
    return Large(source, wanted <= float(threeQuarters) ? threeQuarters : side);
}

const Atlas::Region& TextureCache::Halo(const SpriteSource& source, int reach) {
    return Rasterized(source, HaloSide, reach);
}

const Atlas::Region& TextureCache::Rasterized(const SpriteSource& source, int side, int haloReach) {
    const auto [entry, isNew] = _pictures.try_emplace({&source, side, haloReach});
    if (isNew) {
        Bitmap bitmap = source.Rasterize(side);
        if (haloReach > 0) bitmap = bitmap.Halo(haloReach);
        const Bitmap padded = bitmap.Padded(1);
        entry->second = _pictureAtlas.Add(padded.size, padded.texels.data(), 1);
        entry->second.shown = bitmap.ShownPlaces(entry->second.uv);
    }
    return entry->second;
}

const Atlas::Region& TextureCache::Large(const SpriteSource& source, int side) {
    auto entry = _largePictures.find({&source, side});
    if (entry == _largePictures.end()) {
        Bitmap bitmap = source.Rasterize(side);
        const bool isSolid = std::ranges::all_of(bitmap.texels, [](Bitmap::Texel texel) { return texel.a == 255; });
        const int padding = isSolid ? 0 : 1;
        const Bitmap padded = bitmap.Padded(padding);
        gl::Texture texture(padded.size, gl::Texture::Format::Rgba, padded.texels.data());
        const Vec2 margin = float(padding) / Vec2(padded.size);
        Atlas::Region region{texture.Id(), {margin, 1.0f - margin}, isSolid};
        if (!isSolid) region.shown = bitmap.ShownPlaces(region.uv);
        entry = _largePictures.emplace(std::pair(&source, side), LargePicture{std::move(texture), region}).first;
    }
    entry->second.lastFrame = _frame;
    return entry->second.region;
}

const TextureCache::Glyph& TextureCache::Letter(uint32_t glyph) {
    const auto [entry, isNew] = _letters.try_emplace(glyph);
    if (isNew) {
        const GlyphField field = GlyphField::Of(glyph);
        if (!field.texels.empty()) entry->second = {_letterAtlas.Add(field.size, field.texels.data()), field.bounds};
    }
    return entry->second;
}

void TextureCache::TrimLargePictures() {
    int excess = -KeptScreens * Area(Screen::Size());
    for (const auto& [key, picture] : _largePictures) excess += Area(picture.texture.Size());
    while (excess > 0) {
        const auto oldest =
            std::ranges::min_element(_largePictures, {}, [](const auto& entry) { return entry.second.lastFrame; });
        if (oldest->second.lastFrame == _frame) return;
        excess -= Area(oldest->second.texture.Size());
        _largePictures.erase(oldest);
    }
}

void TextureCache::StartScene() {
    if (_pictureAtlas.PageCount() <= PicturePagesForANewScene) return;
    _pictures.clear();
    _pictureAtlas.Clear();
}

void TextureCache::Trim() {
    TrimLargePictures();
    ++_frame;
    if (_pictureAtlas.PageCount() <= MostPicturePages) return;
    _pictures.clear();
    _pictureAtlas.Clear();
}

}  // namespace engine
