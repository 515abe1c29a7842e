#pragma once

#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// Turns a draw list into calls on the bound target. Each function leaves blending, culling and all tests off.
class WorldPass {
public:
    /// Meshes and their shadows.
    void DrawScenery(const DrawList& list);
    /// Particles, and the meshes that go on top.
    void DrawEffects(const DrawList& list);
    void DrawVignette() const;
    /// Frees the buffers of meshes that nobody holds any more.
    void ForgetDeadMeshes();

private:
    struct MeshBuffers {
        explicit MeshBuffers(MeshRef mesh);

        MeshRef mesh;
        VertexArray layout;
        Buffer vertices;
        Buffer indices{Buffer::Kind::Indices};
        std::vector<Buffer> blendShapes;
    };

    void DrawQueues(const DrawList& list, Queue first, Queue last);
    void DrawBatch(const Batch& batch, const View& view);
    /// Compiles the program only when there is something to draw.
    void DrawDecals(const std::vector<Decal>& decals, const Program& (*programOf)(), const View& view) const;

    std::unordered_map<const Mesh*, MeshBuffers> _meshes;
    Buffer _instances;
    VertexArray _decalLayout;
};

}  // namespace engine::gl
