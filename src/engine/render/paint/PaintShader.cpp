/*
 * Builds the GLSL program for one combination of brush and options, and keeps it for later draws.
 * One fragment source holds all the brushes; the #define lines put in front of it pick the parts a
 * program contains. Finished programs sit in a map per GL context with the settings themselves as
 * key, so only a miss compiles.
 */
#include "engine/render/paint/PaintShader.h"

#include <map>

#include <fmt/format.h>

namespace engine {
namespace {

// Positions arrive in clip space, so no matrix is needed. `box` and `detail` come with the
// vertices, not as uniforms, so that quads of different shapes can share a draw call.
constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aPlace;
layout(location = 3) in vec4 aBox;
layout(location = 4) in vec4 aDetail;
out vec4 color;
out vec2 place;
flat out vec4 box;
flat out vec4 detail;

void main() {
    gl_Position = aPosition;
    color = aColor;
    place = aPlace;
    box = aBox;
    detail = aDetail;
}
)";

// Colours are premultiplied, so coverage scales all four channels, and shine mixes towards
// `paint.aaa`, which is white at that alpha. Distance is negative inside a rounded box: with half
// size (50, 20) and radius 10, the point (55, 0) gives 15 - 10 = 5 pixels outside, and the middle
// gives -20. Coverage is one half on the edge itself. The 1e-6 in RAYS keeps atan defined at the
// middle, where both arguments would be zero.
constexpr std::string_view FragmentSource = R"(
precision highp float;
in vec4 color;
in vec2 place;
flat in vec4 box;
flat in vec4 detail;
out vec4 result;

uniform sampler2D picture;
uniform vec2 clipCenter, holeCenter;
uniform vec4 clipBox, holeBox, shine;
uniform float grey;

float Distance(vec2 point, vec4 shape) {
    vec2 beyond = abs(point) - shape.xy + shape.z;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - shape.z;
}

float Coverage(float away, float sharpness) {
    return smoothstep(0.0, 1.0, 0.5 - away * sharpness);
}

// The way along the edge from the middle of the top, to the nearest middle of a side.
float AlongEdge(vec2 point, vec4 shape) {
    vec2 straight = shape.xy - shape.z;
    vec2 beyond = abs(point) - straight;
    vec2 corner = max(beyond, 0.0);
    float turned = corner.x + corner.y > 0.0 ? corner.x / (corner.x + corner.y) : step(beyond.y, beyond.x);
    return straight.x + min(beyond.x, 0.0) * (1.0 - turned) + (1.5708 * shape.z - min(beyond.y, 0.0)) * turned;
}

vec4 Paint() {
#if defined(PICTURE)
    return color * texture(picture, place);
#elif defined(LETTER)
    return color * clamp(texture(picture, place).r * detail.x + detail.y, 0.0, 1.0);
#elif defined(BOX) && defined(KNIT)
    return color * Coverage(Distance(place, box), box.w);
#elif defined(BOX)
    return color * Coverage(Distance(place, box), box.w) * Coverage(-Distance(place - detail.xy, box) - detail.z, 0.85);
#elif defined(STITCH)
    float fromDashMiddle = abs(fract(AlongEdge(place, box) / detail.y + 0.5) - 0.5) * detail.y;
    float pastDashEnd = max(fromDashMiddle - 0.3 * detail.y + detail.x, 0.0);
    return color * Coverage(length(vec2(pastDashEnd, Distance(place, box))) - detail.x, box.w);
#elif defined(RAYS)
    vec2 unit = place / box.xy;
    float reach = length(unit);
    float ray = smoothstep(-0.3, 0.3, cos(atan(unit.x, unit.y + 1e-6) * detail.x));
    return color * max(ray * (1.0 - smoothstep(0.25, 1.0, reach)), 1.0 - smoothstep(0.1, 0.6, reach));
#else
    return color;
#endif
}

void main() {
    vec4 paint = Paint();
#ifdef KNIT
    float across = abs(fract(place.x * detail.w) * 2.0 - 1.0);
    float along = fract(place.y * detail.w * 1.3 - across * 0.8);
    float yarn = min(across * (1.0 - across) * along * (1.0 - along) * 28.0, 1.0);
    paint.rgb += (yarn - 0.6) * detail.z * paint.a;
#endif
#ifdef FILTER
    paint.rgb = mix(paint.rgb, vec3(dot(paint.rgb, vec3(0.3, 0.59, 0.11))), grey);
    float band = 1.0 - smoothstep(0.4, 1.0, abs(dot(gl_FragCoord.xy, shine.xy) + shine.z));
    paint.rgb = mix(paint.rgb, paint.aaa, band * shine.w * paint.a);
#endif
#ifdef CLIP
    paint *= Coverage(Distance(gl_FragCoord.xy - clipCenter, clipBox), clipBox.w);
#endif
#ifdef HOLE
    paint *= Coverage(-Distance(gl_FragCoord.xy - holeCenter, holeBox), holeBox.w);
#endif
    result = paint;
}
)";

gl::Program Compile(const PaintShader& shader) {
    // Indexed by the value of Brush, so the order must follow the enum.
    constexpr const char* BrushNames[] = {"FLAT", "PICTURE", "LETTER", "BOX", "STITCH", "RAYS"};
    std::string source;
    const auto define = [&](bool wanted, const char* name) {
        if (wanted) source += fmt::format("#define {}\n", name);
    };
    define(true, BrushNames[int(shader.brush)]);
    define(shader.knit, "KNIT");
    define(shader.clip, "CLIP");
    define(shader.hole, "HOLE");
    define(shader.filter, "FILTER");
    // The defines must stand before the code that tests them; the vertex stage has no variants and
    // gets none.
    return {VertexSource, source.append(FragmentSource)};
}

}  // namespace

// A map never moves its elements, so the reference stays good when other programs are added later.
const gl::Program& PaintShader::Program() const {
    auto& programs = gl::PerContext<std::map<PaintShader, gl::Program>>();
    const auto known = programs.find(*this);
    return known != programs.end() ? known->second : programs.emplace(*this, Compile(*this)).first->second;
}

}  // namespace engine
