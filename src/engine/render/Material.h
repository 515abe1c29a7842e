#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

enum class Shading : uint8_t {
    Lit,       ///< soft toy light; a face that looks up shows the colour as given
    Unlit,     ///< the colour as given
    Outline,   ///< a hull `outlineWidth` outside the mesh, to follow another material
    Glass,     ///< lit and see-through, denser at the rim
    Occluder,  ///< invisible; hides what is behind it, except for materials with `ground` set
};

/// Worked out from the mesh's uv * tiling + offset.
enum class Pattern : uint8_t {
    None,
    Yarn,      ///< twisted plies along v
    Knit,      ///< one V stitch to a unit
    Wood,      ///< grain along u
    Felt,      ///< fine speckle
    Stripes,   ///< `color` and `accent`, one pair to a unit of u
    Chevrons,  ///< `accent` arrows that point along u, one to a unit
    Checks,    ///< gingham of `color` and `accent`
    Frost,     ///< pale streaks
};

enum class Stencil : uint8_t {
    None,
    Mask,    ///< draws nothing, and marks a hole
    CutOut,  ///< is not drawn where a hole is marked
};

/// How a surface looks. A plain value: each renderer has its own copy. Copies that differ only in colours and numbers
/// still share a draw call.
struct Material {
    /// See-through when its alpha is below 1.
    Color color;
    Color accent;
    Shading shading = Shading::Lit;
    Pattern pattern = Pattern::None;
    Stencil stencil = Stencil::None;
    /// Bands of every hue, by place in the world and drifting with time, in place of `color`.
    bool rainbow = false;
    /// Drawn before any occluder, so never hidden by one.
    bool ground = false;
    /// Drawn last, and through whatever is in front.
    bool onTop = false;
    Vec2 tiling{1, 1};
    Vec2 offset;
    /// How strongly the pattern shows.
    float relief = 1;
    /// 0 is wool, 1 is lacquer.
    float gloss = 0.25f;
    /// Light of its own, 0..1.
    float glow = 0;
    /// Whether `glow` shows. Switching it off keeps the amount for when it comes back on.
    bool emission = true;
    /// In world units.
    float outlineWidth = 0;

    static Material Matte(Color color) { return {.color = color, .gloss = 0}; }
    static Material Plastic(Color color, float gloss = 0.5f) { return {.color = color, .gloss = gloss}; }
    static Material Metal(Color color) { return {.color = color, .gloss = 1}; }
    static Material Unlit(Color color) { return {.color = color, .shading = Shading::Unlit}; }
    static Material Outline(Color color, float width = 0.04f) {
        return {.color = color, .shading = Shading::Outline, .outlineWidth = width};
    }
    static Material Glass(Color color) { return {.color = color, .shading = Shading::Glass, .gloss = 1}; }
    static Material Ice(Color color) { return Glass(color).With(Pattern::Frost); }
    static Material Yarn(Color color) { return Matte(color).With(Pattern::Yarn, {1, 32}); }
    static Material Knit(Color color, float stitchesPerUnit = 5) {
        return Matte(color).With(Pattern::Knit, Vec2(stitchesPerUnit));
    }
    static Material Wood(Color color) { return Plastic(color, 0.2f).With(Pattern::Wood); }
    static Material Felt(Color color) { return Matte(color).With(Pattern::Felt); }
    static Material Rainbow(Material base) {
        base.rainbow = true;
        base.color = colors::White;
        return base;
    }
    static Material Occluder() { return {.shading = Shading::Occluder}; }
    static Material StencilMask() { return {.shading = Shading::Unlit, .stencil = Stencil::Mask}; }

    Material With(Pattern newPattern, Vec2 newTiling = {1, 1}, Color newAccent = colors::White) const {
        Material result = *this;
        result.pattern = newPattern;
        result.tiling = newTiling;
        result.accent = newAccent;
        return result;
    }

    bool IsTransparent() const { return color.a < 1 || shading == Shading::Glass; }
    bool operator==(const Material&) const = default;
};

}  // namespace engine
