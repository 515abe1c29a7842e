#include "game/board/bobbins/SpoolMeshes.h"

#include "engine/render/MeshBuilder.h"
#include "game/board/bobbins/SpoolMeasures.h"

namespace vintral::spool {
namespace {

constexpr int Segments = 18;
constexpr float Bevel = 0.045f;
constexpr float LidRadius = 0.23f;
constexpr Color SawnWood = Color::Hex(0xf6dcae);

/// The measures in which an open and a closed spool differ.
struct Form {
    float height;
    float flange;
    float waist;
    float bore;
    float waistShade;
    float boreShade;
};

constexpr Form OpenForm{OpenHeight, (OpenHeight - BarrelLength) / 2, BarrelRadius, 0.125f, 0.8f, 0.3f};
constexpr Form ClosedForm{ClosedHeight, 0.165f, 0.3f, 0.01f, 0.8f, 0.3f};

/// The rim of a flange is a little lighter than its face, and shade gathers at the barrel and in the bore.
struct Ring {
    Vec2 place;
    float brightness;
};

std::vector<Ring> Rings(const Form& form) {
    const float top = form.height;
    const float lip = Radius - Bevel;
    const float rim = form.flange * 0.45f;
    const float shoulder = form.flange * 0.88f;
    const float sink = form.bore * 0.25f;
    return {
        {{0, 0}, 0.9f},
        {{lip, 0}, 0.85f},
        {{Radius, rim}, 1},
        {{lip, shoulder}, 1},
        {{form.waist, form.flange}, form.waistShade},
        {{form.waist, top - form.flange}, form.waistShade},
        {{lip, top - shoulder}, 0.9f},
        {{Radius, top - rim}, 1},
        {{lip, top - 0.004f}, 1.1f},
        {{form.bore, top - 0.002f}, 1.02f},
        {{form.bore * 0.8f, top - sink}, form.boreShade},
        {{0, top - sink}, form.boreShade},
    };
}

MeshBuilder Turn(const std::vector<Ring>& rings, int segments, float degrees = 360) {
    Outline profile;
    for (const Ring& ring : rings) profile.push_back(ring.place);
    int vertex = 0;
    return shapes::Lathe(profile, segments, degrees).EditVertices([&](Vertex& edited) {
        const float brightness = rings.at(vertex++ / (segments + 1)).brightness;
        edited.color = {brightness, brightness, brightness, 1};
    });
}

MeshBuilder TurnHalf(const std::vector<Ring>& rings) {
    return Turn(rings, Segments / 2, 180).Rotate({0, 90, 0});
}

MeshBuilder WholeSpool(const Form& form) {
    return Turn(Rings(form), Segments);
}

MeshBuilder HalfSpool(const Form& form) {
    const std::vector<Ring> rings = Rings(form);
    // The bore is left out of the cut: the rings from the first lip to the last.
    constexpr int CutRings = 8;
    MeshBuilder cut;
    for (int i = 1; i <= CutRings; ++i) {
        const Vec2 place = rings[i].place;
        for (const float side : {-1.0f, 1.0f}) cut.AddVertex({{0, place.y, place.x * side}, {-1, 0, 0}});
    }
    return TurnHalf(rings).Add(cut.AddSheet(CutRings, 2).Paint(SawnWood));
}

/// Pulls a circle into a soft triangle that points up the screen. The barrel stays round.
MeshBuilder MergeSpool(const Form& form) {
    return Turn(Rings(form), 24).EditVertices([](Vertex& vertex) {
        const Vec3 out = Normalized({vertex.position.x, 0, vertex.position.z});
        const float radius = glm::dot(vertex.position, out);
        const float angle = 3 * std::atan2(out.x, out.z);
        const float pull = 0.14f * InverseLerp(BarrelRadius, Radius - Bevel, radius);
        vertex.position += out * (radius * pull * std::cos(angle));
        const Vec3 along{out.z, 0, -out.x};
        vertex.normal = Normalized(vertex.normal + along * (3 * pull * std::sin(angle) * glm::dot(vertex.normal, out)));
    });
}

MeshRef WithCover(MeshBuilder (*make)(const Form&)) {
    return make(OpenForm).AddBlendShape(make(ClosedForm)).Build();
}

/// A dimple where the bore will open.
std::vector<Ring> LidRings() {
    return {{{0.135f, 0.004f}, 1.04f}, {{0.095f, 0.004f}, 0.5f}, {{0, 0.004f}, 0.36f}};
}

MeshBuilder Yarn(float radius, float thickness) {
    const std::vector<Ring> rings = {
        {{radius - thickness * 0.3f, -thickness}, 0.62f},
        {{radius + thickness * 0.75f, -thickness * 0.5f}, 1.05f},
        {{radius + thickness * 0.75f, thickness * 0.5f}, 1.05f},
        {{radius - thickness * 0.3f, thickness}, 0.62f},
    };
    // The yarn's pattern runs along v.
    return Turn(rings, 12).EditVertices([](Vertex& vertex) { vertex.uv = {vertex.uv.y * 3, vertex.uv.x}; });
}

}  // namespace

MeshRef Whole() {
    static const MeshRef mesh = WithCover(WholeSpool);
    return mesh;
}

MeshRef Half() {
    static const MeshRef mesh = WithCover(HalfSpool);
    return mesh;
}

MeshRef Merge() {
    static const MeshRef mesh = WithCover(MergeSpool);
    return mesh;
}

MeshRef WholeTop() {
    static const MeshRef mesh = Turn(LidRings(), 12).Build();
    return mesh;
}

MeshRef HalfTop() {
    static const MeshRef mesh = TurnHalf(LidRings()).Build();
    return mesh;
}

MeshRef MergeTop() {
    static const MeshRef mesh = [] {
        MeshBuilder holes;
        for (const float yaw : {0.0f, 120.0f, 240.0f}) {
            holes.Add(Turn(LidRings(), 10).Scale({0.7f, 1, 0.7f}).Move({0, 0, LidRadius * 0.65f}).Rotate({0, yaw, 0}));
        }
        return holes.Build();
    }();
    return mesh;
}

MeshRef Winding(int layer) {
    return CachedMesh(fmt::format("winding {}", layer), [layer] {
        constexpr float Thickness = 0.066f;
        constexpr float LayerDepth = 0.052f;
        const float radius = BarrelRadius + 0.012f + LayerDepth * static_cast<float>(layer);
        return Yarn(radius - 0.02f, 0.01f).AddBlendShape(Yarn(radius, Thickness)).Build();
    });
}

}  // namespace vintral::spool
