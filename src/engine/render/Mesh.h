#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Vec2 uv;
    Color color;
    /// 1: `color` multiplies the material's colour and pattern. 0: it stands alone.
    float tinted = 1;
};

/// Triangles that never change, made by a MeshBuilder. Making one needs no graphics device.
struct Mesh {
    /// Where a vertex lies at weight 100.
    struct ShapeVertex {
        Vec3 position;
        Vec3 normal;
    };

    std::vector<Vertex> vertices;
    /// Seen from outside, a triangle runs clockwise.
    std::vector<uint32_t> indices;
    /// The first index of each part. Part i wears a renderer's material i.
    std::vector<uint32_t> partStarts{0};
    std::vector<std::vector<ShapeVertex>> blendShapes;
    /// A box round the mesh in all of its shapes.
    Vec3 boundsMin;
    Vec3 boundsMax;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    Vec3 Size() const { return boundsMax - boundsMin; }
    Vec3 Center() const { return (boundsMin + boundsMax) * 0.5f; }
};

/// Renderers that share one are drawn in one call, so make each mesh once: keep it in a `static const MeshRef`.
using MeshRef = std::shared_ptr<const Mesh>;

/// The same for a mesh that depends on arguments: it is made once for each key, as "tray 7x6".
MeshRef CachedMesh(const std::string& key, const std::function<MeshRef()>& make);

}  // namespace engine
