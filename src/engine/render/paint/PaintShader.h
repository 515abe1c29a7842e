#pragma once

#include "engine/render/gl/Gl.h"

namespace engine {

/// What a painted triangle does with its vertices' `place`, `box` and `detail`. Each is a small program of its own,
/// because a software renderer pays for every branch of a large one.
enum class Brush {
    Flat,
    Picture,  ///< place: texture coordinates
    Letter,   ///< place: texture coordinates; detail: scale and bias from the distance field to coverage
    /// place: pixels from the middle; box: half size, radius, sharpness. Unless it is knitted, the same box is cut out
    /// of it, moved by detail.xy and shrunk by detail.z.
    Box,
    Stitch,  ///< round a Box; detail: half their width, and the length of a dash and a gap
    Rays,    ///< as Box; detail.x: their number
};

struct PaintShader {
    Brush brush = Brush::Flat;
    /// Knitted, by place; detail.zw: contrast, and stitches to a pixel.
    bool knit = false;
    bool clip = false;
    bool hole = false;
    /// Grey and shine.
    bool filter = false;

    auto operator<=>(const PaintShader&) const = default;
    /// Compiled on first use.
    const gl::Program& Program() const;
};

}  // namespace engine
