#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Draws a mesh at each registered node, active or not, until the node is removed or destroyed.
class Instancer final : public Drawable {
public:
    /// Instances beyond this world z are not drawn.
    float maxZ = INFINITY;

    /// Adding a node again replaces its mesh and material.
    void AddInstance(MeshRef mesh, const Material& material, Node& transform);
    void RemoveInstance(const Node& transform);

    /// Null for a node that is not registered.
    const Material* MaterialOf(const Node& transform) const;
    int InstanceCount() const;

    void Submit(DrawList& list) const override;

private:
    struct Instance {
        uint64_t key;
        Ref<Node> transform;
        MeshRef mesh;
        Material material;
    };

    std::vector<Instance> _instances;
    std::unordered_map<uint64_t, size_t> _places;
};

}  // namespace engine
