#include "game/board/bobbins/SpoolMeshes.h"

#include "engine/render/MeshBuilder.h"
#include "game/board/bobbins/SpoolMeasures.h"

namespace vintral::spool {
namespace {

constexpr int Segments = 20;
constexpr float Bevel = 0.045f;
/// The barrel and the cut of a half are paler than the yarn, so that the windings stand out.
constexpr float PaleTint = 0.5f;

/// The measures in which an open and a closed spool differ.
struct Form {
    float height;
    float flange;
    float waist;
    float bore;
};

constexpr Form OpenForm{OpenHeight, (OpenHeight - BarrelLength) / 2, BarrelRadius, 0.13f};
constexpr Form ClosedForm{ClosedHeight, 0.17f, 0.27f, 0};

/// One point of a turned profile, with the shade baked into it and how much of the material's colour it takes.
struct Ring {
    Vec2 place;
    float brightness = 1;
    float tint = 1;
};

/// From the middle of the foot, up the outside, to the edge of the top.
std::vector<Ring> Sides(const Form& form) {
    const float top = form.height;
    const float lip = Radius - Bevel;
    // The inner face slopes, which also keeps the foot of an inner bobbin from showing through it.
    const float edge = form.flange - 0.02f;
    const float shoulder = edge - Bevel * 0.7f;
    return {
        {{0, 0}, 0.9f},
        {{lip, 0}, 0.85f},
        {{Radius, Bevel}, 0.95f},
        {{Radius, shoulder}},
        {{lip, edge}, 1.04f},
        {{form.waist, form.flange}, 0.78f},
        {{form.waist, form.flange}, 1.04f, PaleTint},
        {{form.waist, top - form.flange}, 1.04f, PaleTint},
        {{form.waist, top - form.flange}, 0.7f},
        {{lip, top - edge}, 0.8f},
        {{Radius, top - shoulder}, 0.95f},
        {{Radius, top - Bevel}},
        {{lip, top - 0.003f}, 1.08f},
    };
}

std::vector<Ring> Rings(const Form& form) {
    const float floor = form.height - 0.002f - form.bore * 0.2f;
    std::vector<Ring> rings = Sides(form);
    rings.push_back({{form.bore, form.height - 0.002f}});
    rings.push_back({{form.bore * 0.82f, floor}, 0.36f});
    rings.push_back({{0, floor}, 0.3f});
    return rings;
}

/// What shows of a closed spool from above: the flanges meet in a dark crease.
std::vector<Ring> ClosedRings() {
    const float middle = ClosedHeight / 2;
    return {
        {{Radius - 0.008f, 0}, 0.8f},       {{Radius, middle - Bevel}},
        {{Radius - 0.025f, middle}, 0.62f}, {{Radius, middle + Bevel}, 0.95f},
        {{Radius, ClosedHeight - Bevel}},   {{Radius - Bevel, ClosedHeight - 0.003f}, 1.08f},
        {{0, ClosedHeight - 0.002f}},
    };
}

MeshBuilder Turn(const std::vector<Ring>& rings, int segments, float degrees = 360) {
    Outline profile;
    for (const Ring& ring : rings) profile.push_back(ring.place);
    int vertex = 0;
    return shapes::Lathe(profile, segments, degrees).EditVertices([&](Vertex& edited) {
        const Ring& ring = rings.at(vertex++ / (segments + 1));
        edited.color = {ring.brightness, ring.brightness, ring.brightness, 1};
        edited.tinted = ring.tint;
    });
}

MeshBuilder TurnHalf(const std::vector<Ring>& rings) {
    return Turn(rings, Segments / 2, 180).Rotate({0, 90, 0});
}

MeshBuilder WholeSpool(const Form& form) {
    return Turn(Rings(form), Segments);
}

MeshBuilder HalfSpool(const Form& form) {
    const std::vector<Ring> sides = Sides(form);
    // It faces away from the light.
    constexpr Color Brightened{1.35f, 1.35f, 1.3f, 1};
    MeshBuilder cut;
    for (const Ring& ring : sides) {
        for (const float side : {-1.0f, 1.0f}) {
            cut.AddVertex({{0, ring.place.y, ring.place.x * side}, {-1, 0, 0}, {}, Brightened, PaleTint});
        }
    }
    return TurnHalf(Rings(form)).Add(cut.AddSheet(Count(sides), 2));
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
    return {{{0.122f, 0.004f}, 1.02f}, {{0.105f, 0.004f}, 0.55f}, {{0, 0.004f}, 0.36f}};
}

MeshBuilder Yarn(float radius, float thickness) {
    const std::vector<Ring> rings = {
        {{radius - thickness * 0.3f, -thickness}, 0.62f},
        {{radius + thickness * 0.75f, -thickness * 0.5f}, 1.05f},
        {{radius + thickness * 0.75f, thickness * 0.5f}, 1.05f},
        {{radius - thickness * 0.3f, thickness}, 0.62f},
    };
    // The yarn's pattern runs along v.
    return Turn(rings, 12).EditVertices([](Vertex& vertex) { vertex.uv = {vertex.uv.y * 5, vertex.uv.x * 1.5f}; });
}

}  // namespace

MeshRef Whole() {
    static const MeshRef mesh = WithCover(WholeSpool);
    return mesh;
}

MeshRef WholeClosed() {
    static const MeshRef mesh = Turn(ClosedRings(), 22).Build();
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
            holes.Add(Turn(LidRings(), 10).Scale({0.7f, 1, 0.7f}).Move({0, 0, 0.15f}).Rotate({0, yaw, 0}));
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
