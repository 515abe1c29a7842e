#pragma once

#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/render/paint/Atlas.h"

namespace engine {

class SpriteSource;

/// The sprites and letters that have been drawn, each made ready for the GPU when it is first needed.
class TextureCache {
public:
    struct Glyph {
        /// With no texture for a glyph that has no ink.
        Atlas::Region region;
        /// In ems.
        Rect bounds;
    };

    /// A halo is made from the picture at this size.
    static constexpr int HaloSide = 64;

    static TextureCache& Current() { return gl::PerContext<TextureCache>(); }

    /// Detailed enough to be shown with its longer side `pixels` long.
    const Atlas::Region& Picture(const SpriteSource& source, float pixels);
    /// `reach` is in texels of a picture of HaloSide.
    const Atlas::Region& Halo(const SpriteSource& source, int reach);
    const Glyph& Letter(uint32_t glyph);

    /// Forgets pictures once they take too much memory. Call it before each frame.
    void Trim();
    /// Forgets the pictures of the scenes before, unless they take only one page. Call it before a new scene's first
    /// frame.
    void StartScene();

private:
    /// A page takes all its memory when it is made, so pages are small enough to be added as they are needed.
    static constexpr int PicturePageSide = 1024;
    static constexpr int LetterPageSide = 1024;

    /// It has a texture to itself, which can be given back, and which wastes no room on a page.
    struct LargePicture {
        gl::Texture texture;
        Atlas::Region region;
        uint64_t lastFrame = 0;
    };

    const Atlas::Region& Rasterized(const SpriteSource& source, int side, int haloReach);
    const Atlas::Region& Large(const SpriteSource& source, int side);
    void TrimLargePictures();

    Atlas _pictureAtlas{PicturePageSide, gl::Texture::Format::Rgba};
    Atlas _letterAtlas{LetterPageSide, gl::Texture::Format::Red};
    std::map<std::tuple<const SpriteSource*, int, int>, Atlas::Region> _pictures;
    std::map<std::pair<const SpriteSource*, int>, LargePicture> _largePictures;
    std::unordered_map<uint32_t, Glyph> _letters;
    uint64_t _frame = 0;
};

}  // namespace engine
