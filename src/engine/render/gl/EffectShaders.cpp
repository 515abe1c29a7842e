/*
 * Supplies the programs for flat effects: shadows and particles as quads placed in the world, and
 * passes that cover the whole target. The quads share one vertex shader and the covering passes
 * another, so the fragment shaders make the difference. A getter compiles its program on first use
 * in a context; a covering one then goes to `CoverTarget`, once its uniforms are set.
 */
#include "engine/render/gl/Shaders.h"

namespace engine::gl {
namespace {

// Six vertices make a quad without an index buffer: `gl_VertexID` 4 becomes corner 6 - 4 = 2, at
// (-1, 1). The attributes describe the whole quad, so they must advance per instance.
constexpr const char* DecalVertexSource = R"(
layout(location = 0) in vec4 centerAndShape;
layout(location = 1) in vec4 halfXAndRadius;
layout(location = 2) in vec4 halfYAndSoftness;
layout(location = 3) in vec4 color;

uniform mat4 viewProjection;

out vec2 vPlace;
flat out vec4 vColor;
flat out vec4 vBox;
flat out int vShape;

void main() {
    // Two triangles: the corners 0 1 2 and 3 2 1.
    int corner = gl_VertexID < 4 ? gl_VertexID : 6 - gl_VertexID;
    vPlace = vec2(corner & 1, corner >> 1) * 2.0 - 1.0;
    vColor = color;
    vBox = vec4(length(halfXAndRadius.xyz), length(halfYAndSoftness.xyz), halfXAndRadius.w, halfYAndSoftness.w);
    vShape = int(centerAndShape.w);
    vec3 world = centerAndShape.xyz + halfXAndRadius.xyz * vPlace.x + halfYAndSoftness.xyz * vPlace.y;
    gl_Position = viewProjection * vec4(world, 1.0);
}
)";

// `inside` is the distance in from the edge of a rounded box. With a half size of 10 by 5 and a
// radius of 2, the centre has q = (-8, -3) and lies 2 + 3 = 5 inside; the middle of a side gives
// 0. The softness must be above 0, as smoothstep is undefined for equal edges.
constexpr const char* ShadowFragmentSource = R"(
in vec2 vPlace;
flat in vec4 vColor;
flat in vec4 vBox;  // half size, corner radius, softness
out vec4 result;

void main() {
    vec2 q = (abs(vPlace) - 1.0) * vBox.xy + vBox.z;
    float inside = vBox.z - length(max(q, 0.0)) - min(max(q.x, q.y), 0.0);
    result = vec4(vColor.rgb, 1.0) * (vColor.a * smoothstep(0.0, vBox.w, inside));
}
)";

// The cases are in the order of ParticleShape.
constexpr const char* ParticleFragmentSource = R"(
in vec2 vPlace;
flat in vec4 vColor;
flat in int vShape;
out vec4 result;

float StarEdge(vec2 p) {
    float angle = abs(mod(atan(p.x, p.y) + 0.6283, 1.2566) - 0.6283);
    return 0.38 - length(p) * dot(vec2(cos(angle), sin(angle)), vec2(0.41, 0.73));
}

void main() {
    vec2 p = vPlace;
    vec2 a = abs(p);
    float r = length(p);
    float blur = fwidth(p.x) + fwidth(p.y);
    vec3 color = vColor.rgb;
    float inside;
    switch (vShape) {
    case 0: inside = 1.0 - r; break;
    case 1: inside = max(1.0 - r, 0.0); inside *= inside; blur = 0.8; break;
    case 2: inside = 0.95 + 0.05 * cos(5.0 * atan(p.y, p.x + 1e-5)) - r; blur += 0.2; color *= 1.0 - 0.1 * r * r; break;
    case 3: inside = 1.0 - sqrt(a.x) - sqrt(a.y); color = mix(color, vec3(1.0), max(1.0 - r * 3.0, 0.0)); break;
    case 4: inside = StarEdge(p + 1e-5) * 1.5; break;
    case 5: inside = min(1.0 - a.x, 0.6 - a.y); break;
    case 6: inside = min(0.7 + p.y, 0.4 - a.x * 0.9 - p.y * 0.42); color *= p.x > 0.0 ? 0.88 : 1.0; break;
    default: inside = 0.13 + blur * 0.5 - abs(r - 0.8); break;
    }
    result = vec4(color, 1.0) * (vColor.a * clamp(inside / blur, 0.0, 1.0));
}
)";

// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3): one triangle that holds the whole
// visible square, with the rest clipped away.
constexpr const char* CoverVertexSource = R"(
out vec2 vPlace;

void main() {
    vPlace = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    gl_Position = vec4(vPlace, 0.0, 1.0);
}
)";

// `far` runs from 0 in the centre to 1 in the corners, so alpha goes from 0 to 0.4. The centre has
// colour at alpha 0, which premultiplied blending adds as light.
constexpr const char* VignetteFragmentSource = R"(
in vec2 vPlace;
out vec4 result;

void main() {
    float far = dot(vPlace, vPlace) * 0.5;
    float shade = far * far * 0.4;
    result = vec4(vec3(0.07, 0.045, 0.015) * (1.0 - far) + vec3(0.11, 0.06, 0.2) * shade, shade);
}
)";

// Whole texels only: a software renderer takes far longer over a filtered sample.
constexpr const char* EdgeFilterFragmentSource = R"(
uniform sampler2D picture;
out vec4 result;

const vec4 Brightness = vec4(0.35, 0.5, 0.15, 0.0);

vec4 Neighbour(int x, int y) {
    return texelFetch(picture, clamp(ivec2(gl_FragCoord.xy) + ivec2(x, y), ivec2(0), textureSize(picture, 0) - 1), 0);
}

void main() {
    vec4 here = Neighbour(0, 0);
    vec4 left = Neighbour(-1, 0), right = Neighbour(1, 0), below = Neighbour(0, -1), above = Neighbour(0, 1);
    vec2 rise = abs(vec2(dot(right - left, Brightness), dot(above - below, Brightness)));
    vec2 blur = rise.yx * (0.35 / (rise.x + rise.y + 0.02));
    result = here + (left + right - 2.0 * here) * blur.x + (below + above - 2.0 * here) * blur.y;
}
)";

// Fetches without clamping, unlike the edge filter, so the pixels drawn must lie within the
// picture: a fetch outside it is undefined.
constexpr const char* CopyFragmentSource = R"(
uniform sampler2D picture;
out vec4 result;

void main() {
    result = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
}
)";

// Each is compiled the first time something is drawn with it: a software renderer takes milliseconds for one.
struct Shadow {
    Program program{DecalVertexSource, ShadowFragmentSource};
};
struct Particle {
    Program program{DecalVertexSource, ParticleFragmentSource};
};
struct Vignette {
    Program program{CoverVertexSource, VignetteFragmentSource};
};
// Smooths along an edge, not across it: `rise.yx` swaps the two, so a step in brightness from
// below to above blurs sideways. Where all is even, `rise` is 0 and the pixel stays as it was; the
// 0.02 prevents a division by 0.
struct EdgeFilter {
    Program program{CoverVertexSource, EdgeFilterFragmentSource};
};
struct Copy {
    Program program{CoverVertexSource, CopyFragmentSource};
};
struct NoAttributes {
    VertexArray layout;
};

}  // namespace

// PerContext keeps one object per type, which is why each program has a type of its own. The
// reference is good until `EndContext`, so fetch it again rather than keep it.
const Program& ShadowProgram() {
    return PerContext<Shadow>().program;
}

const Program& ParticleProgram() {
    return PerContext<Particle>().program;
}

// The vertex shader reads no attributes, so an empty array is bound in place of whichever one was
// in use. Both it and the program stay bound afterwards.
void CoverTarget(const Program& program) {
    program.Use();
    PerContext<NoAttributes>().layout.Bind();
    Draw(0, 3);
}

const Program& EdgeFilterProgram() {
    return PerContext<EdgeFilter>().program;
}

const Program& CopyProgram() {
    return PerContext<Copy>().program;
}

const Program& VignetteProgram() {
    return PerContext<Vignette>().program;
}

}  // namespace engine::gl
