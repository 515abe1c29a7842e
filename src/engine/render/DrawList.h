#pragma once

#include <span>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// One blend shape and how much of it shows, 0..1.
struct Blend {
    int shape = 0;
    float amount = 0;
};

/// The order of drawing.
enum class Queue : uint8_t { StencilMask, Ground, Occluder, Opaque, Outline, Transparent, OnTop };

/// All that meshes must share to go out in one call.
struct BatchKind {
    const Mesh* mesh;
    uint32_t firstIndex;
    uint32_t indexCount;
    /// -1 for none.
    int blendShape;
    Queue queue;
    Shading shading;
    Pattern pattern;
    Stencil stencil;
    bool rainbow;
    bool mirrored;
    /// It keeps outlines off itself, so that only the silhouette is traced.
    bool outlined;

    bool operator==(const BatchKind&) const = default;
};

/// What may differ inside a batch, as the shader reads it.
struct MeshInstance {
    Vec4 worldRows[3];
    Color color;
    Vec3 accent;
    float relief;
    Vec2 tiling;
    Vec2 offset;
    float gloss;
    float glow;
    float outlineWidth;
    float blend;
};

struct Batch {
    BatchKind kind;
    MeshRef mesh;
    std::vector<MeshInstance> instances;

    int TriangleCount() const { return static_cast<int>(kind.indexCount / 3 * instances.size()); }
};

/// A particle or a shadow, as the shader reads it.
struct Decal {
    Vec3 center;
    float shape = 0;
    Vec3 halfX;
    float cornerRadius = 0;
    Vec3 halfY;
    float softness = 0;
    Color color;
};

/// What one camera is to draw, gathered into batches. It needs no graphics device.
class DrawList {
public:
    /// Collects every drawable that the view sees.
    explicit DrawList(const View& view);
    /// Collects nothing: it draws only what is added to it.
    struct Empty {};
    DrawList(const View& view, Empty) : _view(view) {}

    void AddMesh(const MeshRef& mesh, std::span<const Material> materials, const Mat4& world, Blend blend = {});
    void AddShadow(const Decal& shadow) { _shadows.push_back(shadow); }
    void AddParticle(const Decal& particle) { _particles.push_back(particle); }

    const View& CurrentView() const { return _view; }
    /// In the order of drawing.
    const std::vector<Batch>& Batches() const { return _batches; }
    const std::vector<Decal>& Shadows() const { return _shadows; }
    const std::vector<Decal>& Particles() const { return _particles; }

private:
    bool IsInView(const Mesh& mesh, const Mat4& world) const;
    Batch& BatchOf(const BatchKind& kind, const MeshRef& mesh);
    void Sort();

    View _view;
    std::vector<Batch> _batches;
    size_t _latestBatch = 0;
    std::vector<Decal> _shadows;
    std::vector<Decal> _particles;
};

}  // namespace engine
