#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// The distance to a letter's edge, sampled on a grid. One field draws the letter and its outline at any size.
struct GlyphField {
    static constexpr float TexelsPerEm = 64;
    /// How far the field reaches outside and inside the edge, in ems: a texel runs from 0 to 255 between the two.
    static constexpr float Outside = 0.28f;
    static constexpr float Inside = 0.06f;

    /// Empty for a glyph with no ink.
    static GlyphField Of(uint32_t glyph);

    /// In ems from the glyph's origin.
    Rect bounds;
    Vec2i size;
    /// The bottom row first.
    std::vector<uint8_t> texels;
};

}  // namespace engine
