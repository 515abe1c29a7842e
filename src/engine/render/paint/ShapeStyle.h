#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

/// The look of a rounded rectangle. The face fills the rectangle; the lip and the shadow hang below it.
struct ShapeStyle {
    /// A radius that makes any rectangle a pill or a circle.
    static constexpr float Round = 1e6f;

    /// The face runs from `top` down to `fill`; with no `top` it is even.
    Color fill;
    std::optional<Color> top;
    float radius = 0;
    /// Fades the face out over this distance inside its edge: a soft glow.
    float feather = 0;

    float lip = 0;
    Color lipColor = colors::Black;

    /// Drawn inside the edge.
    float border = 0;
    Color borderColor;

    Color shadowColor = colors::Clear;
    Vec2 shadowOffset{0, -10};
    float shadowBlur = 16;

    Color stitchColor = colors::Clear;
    float stitchInset = 18;
    float stitchWidth = 5;
    /// One dash and one gap.
    float stitchPeriod = 36;

    /// The strength of a highlight over the upper half; 0.25 looks polished.
    float gloss = 0;

    /// The contrast of a knitted pattern; 0.05 is faint.
    float knit = 0;
    float knitSize = 64;

    /// Makes the face a sunburst of this many rays that fade outwards.
    int rays = 0;
};

}  // namespace engine
