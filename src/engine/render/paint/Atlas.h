#pragma once

#include <deque>

#include "engine/render/gl/Gl.h"

namespace engine {

/// Many small pictures on a few large textures, so that they can share a draw call.
class Atlas {
public:
    struct Region {
        uint32_t texture = 0;
        Rect uv;
        /// It is known that nothing shows through.
        bool isSolid = false;
        /// The places of `uv` that the picture can colour, filtering included: beyond them it is clear.
        Rect shown{Vec2(-INFINITY), Vec2(INFINITY)};
    };

    Atlas(int pageSide, gl::Texture::Format format) : _pageSide(pageSide), _format(format) {}

    /// The region is the picture less `margin` texels all round.
    Region Add(Vec2i size, const void* texels, int margin = 0);
    int PageCount() const { return int(_pages.size()); }
    void Clear();

private:
    /// A row of pictures of about one height.
    struct Shelf {
        const gl::Texture* page;
        Vec2i next;
        int height;
    };

    Shelf& ShelfFor(Vec2i size);

    int _pageSide;
    gl::Texture::Format _format;
    std::deque<gl::Texture> _pages;
    std::vector<Shelf> _shelves;
};

}  // namespace engine
