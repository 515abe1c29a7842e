#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Surface.h"

namespace engine {

/// Draws a mesh at its node. All that share a mesh and a kind of material go out in one call.
class MeshRenderer final : public Surface {
public:
    static constexpr bool Copyable = true;

    MeshRenderer(MeshRef mesh, const Material& material);
    MeshRenderer(MeshRef mesh, std::vector<Material> materials);

    MeshRef mesh;

    /// Weights run 0..100 and may overshoot. One shape shows at a time: the heaviest.
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    void Submit(DrawList& list) const override;

private:
    std::vector<float> _weights;
};

/// A new child of `parent` that shows the mesh.
MeshRenderer& AddMesh(Node& parent, std::string name, MeshRef mesh, const Material& material, Vec3 localPosition = {});

namespace tween {
Tween BlendShape(Ref<MeshRenderer> renderer, int index, float to, float seconds);
}

}  // namespace engine
