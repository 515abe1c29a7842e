/*
 * Makes the programs that draw meshes and tells them how a batch looks. All the GLSL is shared,
 * and a define splits it into two programs: one for outlines, one for every other shading. The
 * rest is chosen by uniforms, so batches with different patterns need no change of program. A
 * caller fetches the program with `MeshProgram`, puts it in use, and calls `SetShading` with the
 * same kind before drawing.
 */
#include <map>

#include <fmt/format.h>

#include "engine/render/gl/Shaders.h"

namespace engine::gl {
namespace {

// The three rows place the mesh in the world. Normals go through the cross products of those rows,
// which keeps them upright to the surface under uneven scaling: with x doubled, (1, 1, 0) becomes
// (1, 2, 0) and leans away from the stretched axis. The 1e-20 guards against a normal of length 0.
// The blend is clamped for normals but not for positions, so a shape may overshoot while its
// normal stays between the two. `tinted` sets how far the instance's colour and relief apply to a
// vertex.
constexpr const char* VertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in float tinted;
layout(location = 5) in vec3 shapePosition;
layout(location = 6) in vec3 shapeNormal;
layout(location = 7) in vec4 row0;
layout(location = 8) in vec4 row1;
layout(location = 9) in vec4 row2;
layout(location = 10) in vec4 color;
layout(location = 11) in vec4 accentAndRelief;
layout(location = 12) in vec4 tilingAndOffset;
layout(location = 13) in vec4 numbers;  // gloss, glow, outline width, blend

uniform mat4 viewProjection;
uniform vec3 toCamera;
uniform float facing;
uniform float drift;

out vec4 vColor;
out vec4 vNormalAndGloss;
out vec3 vUvAndRelief;
out vec3 vAccent;
out vec2 vHueAndTint;

void main() {
    // A mesh with no blend shape has a blend of 0, and the shape's attributes are left at their default.
    vec4 p = vec4(mix(position, shapePosition, numbers.w), 1.0);
    vec3 n = mix(normal, shapeNormal, clamp(numbers.w, 0.0, 1.0));
    vec3 world = vec3(dot(row0, p), dot(row1, p), dot(row2, p));
    n = vec3(dot(cross(row1.xyz, row2.xyz), n), dot(cross(row2.xyz, row0.xyz), n), dot(cross(row0.xyz, row1.xyz), n));
    n *= facing * inversesqrt(dot(n, n) + 1e-20);

    vHueAndTint = vec2(world.x * 0.55 + world.z * 0.35 - drift, tinted);

#if HULL
    // Nearer to the camera too, or the ground would hide the line's lower edge.
    world += (n + toCamera) * numbers.z;
    vColor = color;
#else
    vColor = vertexColor * vec4(mix(vec3(1.0), color.rgb, tinted), color.a);
    vColor.rgb += (vColor.rgb * 0.3 + 0.2) * numbers.y;
#endif
    vNormalAndGloss = vec4(n, numbers.x);
    vUvAndRelief = vec3(uv * tilingAndOffset.xy + tilingAndOffset.zw, accentAndRelief.w * tinted);
    vAccent = accentAndRelief.rgb * vertexColor.rgb;
    gl_Position = viewProjection * vec4(world, 1.0);
}
)";

// Stands before the main fragment source, which calls `Patterned` and `Deepen`. Relief scales each
// pattern, so at 0 the colour passes through unchanged, as it does for a pattern that no branch
// names. `Band` is on where the fraction of x lies between 0.25 and 0.75; `Zigzag` climbs 2 per
// unit, so dividing by twice `fwidth` makes the edge about one pixel wide. In the checks, one band
// gives half the accent and two crossing bands give all of it.
constexpr const char* PatternSource = R"(
in vec3 vUvAndRelief;
in vec3 vAccent;
in vec2 vHueAndTint;

// Darker and richer, as dyed wool is in its folds; a negative depth lightens.
vec3 Deepen(vec3 color, float depth) {
    return color * (1.0 - depth * (vec3(0.78, 0.82, 0.72) - 0.42 * color));
}

// 0 at whole numbers and 1 halfway between them.
float Arch(float x) { x = fract(x); return 4.0 * x * (1.0 - x); }
float Zigzag(float x) { return 1.0 - abs(fract(x) * 2.0 - 1.0); }
float Band(float x) { return clamp((Zigzag(x) - 0.5) / (2.0 * fwidth(x) + 1e-5) + 0.5, 0.0, 1.0); }

// Chosen for each batch, so that one program draws every pattern.
uniform int pattern;
uniform bool rainbow;

vec4 Patterned(vec4 color) {
    if (rainbow) {
        vec3 hue = clamp(abs(fract(vHueAndTint.x + vec3(0.0, 0.667, 0.333)) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
        color.rgb *= mix(vec3(1.0), hue * vec3(1.0, 0.88, 1.0), 0.72 * vHueAndTint.y);
    }
    vec2 uv = vUvAndRelief.xy;
    float relief = vUvAndRelief.z;
    // The condition is the same for every pixel of a draw, so the derivatives in `Band` are well defined.
    if (pattern == YARN) {
        color.rgb = Deepen(color.rgb, (0.62 - 0.8 * Arch(uv.x * 2.0 + uv.y * 0.25)) * relief);
    } else if (pattern == KNIT) {
        float across = 1.0 - Zigzag(uv.x);
        color.rgb = Deepen(color.rgb, (0.55 - 0.85 * sqrt(Arch(across) * Arch(uv.y - across * 0.7))) * relief);
    } else if (pattern == WOOD) {
        float ring = uv.y * 5.0 + Arch(uv.x * 0.23 + uv.y * 0.31) * 0.9 + Arch(uv.x * 0.61 + 0.4) * 0.2;
        color.rgb = Deepen(color.rgb, (0.2 - 0.17 * Arch(ring) - 0.1 * Arch(ring * 0.37)) * relief);
    } else if (pattern == FELT) {
        vec2 cell = fract(floor(uv * 42.0) * vec2(0.1031, 0.1173));
        cell += dot(cell, cell.yx + 33.33);
        color.rgb = Deepen(color.rgb, (fract((cell.x + cell.y) * cell.x) - 0.5) * 0.1 * relief);
    } else if (pattern == STRIPES) {
        color.rgb = mix(color.rgb, vAccent, Band(uv.x) * relief);
    } else if (pattern == CHEVRONS) {
        color.rgb = mix(color.rgb, vAccent, Band(uv.x + Zigzag(uv.y) * 0.5) * relief);
    } else if (pattern == CHECKS) {
        color.rgb = mix(color.rgb, vAccent, (Band(uv.x) + Band(uv.y)) * 0.5 * relief);
    } else if (pattern == FROST) {
        float streak = smoothstep(0.75, 1.0, Arch((uv.x - uv.y) * 1.7)) * Arch((uv.x - uv.y) * 0.6 + 0.3);
        color = mix(color, vec4(vAccent, 1.0), streak * 0.4 * relief * min(color.a * 3.0, 1.0));
    }
    return color;
}
)";

// `light` is 0 where a face shows its colour as given; below that the colour deepens, above it the
// face shines towards a warm white. The highlight starts where `dot(n, halfway)` passes 0.945 and
// is full at 1; halfway there, at 0.9725, `spot` is 0.5 and counts for a quarter. Glass turns more
// solid where it shines: alpha 0.3 with a shine of 0.5 becomes 0.3 * 1.8 = 0.54. Colour is capped
// at 1 before alpha multiplies it, so that glow cannot push it above the alpha.
constexpr const char* FragmentSource = R"(
in vec4 vColor;
in vec4 vNormalAndGloss;

uniform vec3 toCamera;
uniform vec3 toLight;
uniform vec3 halfway;
// How much light a face gets when it shows its colour as given.
uniform float trueLight;
// Chosen for each batch, as the pattern is.
uniform int shading;

out vec4 result;

void main() {
    vec4 color = Patterned(vColor);
#if !HULL
    if (shading == LIT || shading == GLASS) {
        vec3 n = normalize(vNormalAndGloss.xyz);
        float light = dot(n, toLight) - trueLight;
        color.rgb = Deepen(color.rgb, clamp(-light * 0.72, 0.0, 1.0));
        float spot = max(dot(n, halfway) - 0.945, 0.0) / 0.055;
        float shine = max(light, 0.0) * 1.1 + spot * spot * vNormalAndGloss.w * 0.75;
        if (shading == GLASS) {
            float rim = 1.0 - abs(dot(n, toCamera));
            shine += rim * rim * 0.5;
            color.a = min(color.a * (1.0 + shine * 1.6), 1.0);
        }
        color.rgb = mix(color.rgb, vec3(1.0, 0.98, 0.93), min(shine, 1.0));
    }
#endif
    result = vec4(min(color.rgb, 1.0) * color.a, color.a);
}
)";

/// What the program of a batch is made from, and what it is told before the batch is drawn. One that shows no colour
/// only needs its shape right.
struct Variant {
    Shading shading;
    Pattern pattern;
    bool rainbow;
};

Variant VariantOf(const BatchKind& kind) {
    // Unlit with no pattern skips the costly branches for each pixel. Outline has to stay, since
    // its vertices are moved and a plain program would give a smaller shape.
    if (kind.queue == Queue::StencilMask || kind.queue == Queue::Occluder) {
        return {kind.shading == Shading::Outline ? Shading::Outline : Shading::Unlit, Pattern::None, false};
    }
    return {kind.shading, kind.pattern, kind.rainbow};
}

/// An outline moves its vertices out along the normals and is neither lit nor see-through, so it has a program of its
/// own; every other shading shares one.
std::string Defines(bool hull) {
    std::string text;
    // The numbers come from the C++ enums, so reordering those cannot put the shaders out of step
    // with what `SetShading` sends.
    const auto define = [&](const char* name, auto value) { text += fmt::format("#define {} {}\n", name, int(value)); };
    define("LIT", Shading::Lit);
    define("OUTLINE", Shading::Outline);
    define("GLASS", Shading::Glass);
    define("NONE", Pattern::None);
    define("YARN", Pattern::Yarn);
    define("KNIT", Pattern::Knit);
    define("WOOD", Pattern::Wood);
    define("FELT", Pattern::Felt);
    define("STRIPES", Pattern::Stripes);
    define("CHEVRONS", Pattern::Chevrons);
    define("CHECKS", Pattern::Checks);
    define("FROST", Pattern::Frost);

    // Defined as 0 or 1 rather than left out, because GLSL ES rejects an undefined name in `#if`.
    define("HULL", hull);
    return text;
}

}  // namespace

const Program& MeshProgram(const BatchKind& kind) {
    // Holds two programs at most. A map does not move its entries, so a reference given out
    // earlier survives the making of the second.
    auto& programs = PerContext<std::map<bool, Program>>();
    const bool hull = VariantOf(kind).shading == Shading::Outline;
    if (const auto found = programs.find(hull); found != programs.end()) return found->second;
    const std::string defines = Defines(hull);
    // If the compiling throws, nothing is inserted and the next call tries again. The defines go
    // into both stages, which must agree on `HULL`.
    return programs.try_emplace(hull, defines + VertexSource, defines + PatternSource + FragmentSource).first->second;
}

// The program must be in use already. Uniforms keep their values between draws, so all three are
// set for each batch, or the last one's rainbow would carry over. The outline program does not
// read `shading`, and setting it there has no effect.
void SetShading(const Program& program, const BatchKind& kind) {
    const Variant variant = VariantOf(kind);
    program.Set("shading", int(variant.shading));
    program.Set("pattern", int(variant.pattern));
    program.Set("rainbow", int(variant.rainbow));
}

}  // namespace engine::gl
