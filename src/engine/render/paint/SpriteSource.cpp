#include "engine/render/paint/SpriteSource.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include <SDL_image.h>
#include <fmt/format.h>
#include <freetype/freetype.h>
#include <malloc.h>

#include "engine/core/Fault.h"
#include "engine/core/Parse.h"
#include "engine/core/Paths.h"
#include "engine/text/FontFace.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

using SurfaceOwner = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL_image's vector rasteriser reads memory that it has not written when it draws dashed strokes, so that a picture
// came out with a stray line that depended on what the heap held before. With SDL's memory handed out cleared, the
// same file draws the same pixels on every run. These are the C library's own blocks, so that a block taken before the
// switch is still freed well after it.
void* ClearedMalloc(size_t size) {
    return std::calloc(1, size);
}

void* ClearedCalloc(size_t count, size_t size) {
    return std::calloc(count, size);
}

void* ClearedRealloc(void* block, size_t size) {
    const size_t kept = block ? malloc_usable_size(block) : 0;
    void* grown = std::realloc(block, size);
    if (grown && size > kept) std::memset(static_cast<char*>(grown) + kept, 0, size - kept);
    return grown;
}

void ClearSdlMemory() {
    [[maybe_unused]] static const bool cleared = [] {
        return SDL_SetMemoryFunctions(ClearedMalloc, ClearedCalloc, ClearedRealloc, std::free) == 0;
    }();
}

/// Takes over what a loader returned.
Bitmap ToBitmap(SDL_Surface* loaded, const std::filesystem::path& file) {
    const SurfaceOwner original(loaded, SDL_FreeSurface);
    // The drawn SVGs come in this format, and need no copy.
    const bool isRgba = loaded && loaded->format->format == SDL_PIXELFORMAT_RGBA32;
    const SurfaceOwner converted(
        loaded && !isRgba ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    const SDL_Surface* surface = isRgba ? loaded : converted.get();
    if (!surface) throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), SDL_GetError()));

    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        const uint8_t* in = static_cast<const uint8_t*>(surface->pixels) + (surface->h - 1 - y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x, in += 4) {
            const int alpha = in[3];
            bitmap.At(x, y) = Bitmap::Texel(in[0] * alpha / 255, in[1] * alpha / 255, in[2] * alpha / 255, alpha);
        }
    }
    return bitmap;
}

class PictureFile : public SpriteSource {
public:
    PictureFile(std::string name, std::filesystem::path file) : SpriteSource(std::move(name)), _file(std::move(file)) {}

protected:
    Bitmap Read() const override { return ToBitmap(IMG_Load(_file.c_str()), _file); }

    std::filesystem::path _file;
};

/// Empty unless the root element gives both as plain whole numbers.
std::optional<Vec2> DeclaredSize(std::string_view svg) {
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    const std::string_view root = svg.substr(0, svg.find('>'));
    const auto number = [root](std::string_view opening) {
        const size_t start = root.find(opening);
        if (start == std::string_view::npos) return 0;
        const std::string_view value = root.substr(start + opening.size());
        return ParseInt(value.substr(0, value.find('"'))).value_or(0);
    };
    const Vec2i size{number(" width=\""), number(" height=\"")};
    return size.x > 0 && size.y > 0 ? std::optional<Vec2>(size) : std::nullopt;
}

/// Drawn only at the sizes at which it is shown.
class VectorFile final : public PictureFile {
public:
    using PictureFile::PictureFile;

    Vec2 NativeSize() const override {
        if (!_size) _size = DeclaredSize(Paths::ReadFile(_file).value_or(""));
        if (!_size) _size = OriginalSize();
        return *_size;
    }

    Bitmap Rasterize(int longerSide) const override {
        ClearSdlMemory();
        const Vec2i size = SizeFor(longerSide);
        const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromFile(_file.c_str(), "rb"),
                                                                        SDL_RWclose);
        SDL_Surface* surface = stream ? IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y) : nullptr;
        return surface ? ToBitmap(surface, _file) : TakeOriginal();
    }

    int FinestSide() const override { return std::numeric_limits<int>::max(); }

private:
    mutable std::optional<Vec2> _size;
};

class EmojiGlyph final : public SpriteSource {
public:
    EmojiGlyph(std::string emoji, uint32_t glyph) : SpriteSource(std::move(emoji)), _glyph(glyph) {}

private:
    Bitmap Read() const override {
        FT_Face face = FontFace::Emoji().Handle();
        const FT_Bitmap& bgra = face->glyph->bitmap;
        if (FT_Load_Glyph(face, _glyph, FT_LOAD_COLOR) || bgra.pixel_mode != FT_PIXEL_MODE_BGRA) {
            throw std::runtime_error("Cannot read the emoji " + name);
        }
        Bitmap bitmap(Vec2i(bgra.width, bgra.rows));
        for (int y = 0; y < bitmap.size.y; ++y) {
            const uint8_t* in = bgra.buffer + (bitmap.size.y - 1 - y) * bgra.pitch;
            for (int x = 0; x < bitmap.size.x; ++x, in += 4) bitmap.At(x, y) = {in[2], in[1], in[0], in[3]};
        }
        return bitmap;
    }

    uint32_t _glyph;
};

}  // namespace

std::unique_ptr<SpriteSource> SpriteSource::FromFile(std::string name, std::filesystem::path file) {
    if (file.extension() == ".svg") return std::make_unique<VectorFile>(std::move(name), std::move(file));
    return std::make_unique<PictureFile>(std::move(name), std::move(file));
}

std::unique_ptr<SpriteSource> SpriteSource::FromEmoji(std::string emoji) {
    std::vector<ShapedGlyph> glyphs = FontFace::Emoji().Shape(Utf8::Decode(emoji));
    // A variation selector is left over as a glyph with no width.
    std::erase_if(glyphs, [](const ShapedGlyph& glyph) { return glyph.advance == 0; });
    if (glyphs.size() != 1 || glyphs.front().glyph == 0) return nullptr;
    return std::make_unique<EmojiGlyph>(std::move(emoji), glyphs.front().glyph);
}

const Bitmap& SpriteSource::Original() const {
    if (!_original) {
        _original = Bitmap({1, 1});
        _isUnreadable = true;
        Guarded([this] {
            _original = Read();
            _isUnreadable = false;
        });
        _originalSize = _original->size;
    }
    return *_original;
}

Bitmap SpriteSource::TakeOriginal() const {
    const Bitmap& original = Original();
    // One that could not be read stays clear, rather than be read and reported again.
    if (_isUnreadable) return original;
    return *std::exchange(_original, std::nullopt);
}

Vec2i SpriteSource::OriginalSize() const {
    return _originalSize ? *_originalSize : Original().size;
}

int SpriteSource::FinestSide() const {
    const Vec2i size = OriginalSize();
    return std::max(size.x, size.y);
}

Vec2i SpriteSource::SizeFor(int longerSide) const {
    const Vec2 native = NativeSize();
    return glm::max(glm::round(native * (float(longerSide) / std::max(native.x, native.y))), 1.0f);
}

Bitmap SpriteSource::Rasterize(int longerSide) const {
    Bitmap original = TakeOriginal();
    return longerSide >= FinestSide() ? original : original.Shrunk(SizeFor(longerSide));
}

}  // namespace engine
