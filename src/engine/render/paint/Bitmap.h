#pragma once

#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>

#include "engine/core/Math.h"

namespace engine {

/// A picture in memory: RGBA with premultiplied alpha, the bottom row first.
struct Bitmap {
    using Texel = glm::u8vec4;

    explicit Bitmap(Vec2i size = {}) : size(size), texels(size_t(size.x) * size.y, Texel(0)) {}

    Texel& At(int x, int y) { return texels[size_t(y) * size.x + x]; }
    const Texel& At(int x, int y) const { return texels[size_t(y) * size.x + x]; }

    /// Each texel is the average of those that it covers.
    Bitmap Shrunk(Vec2i to) const;
    /// With a clear margin all round.
    Bitmap Padded(int margin) const;
    /// White, spreading from this picture's shape and fading out in a margin of `reach`.
    Bitmap Halo(int reach) const;
    /// The places of `uv`, over which the picture is spread, that smooth filtering can colour: those within a texel
    /// of one that is not clear. None for a picture that is clear all over.
    Rect ShownPlaces(const Rect& uv) const;

    Vec2i size;
    std::vector<Texel> texels;
};

}  // namespace engine
