#include "engine/render/Mesh.h"

#include <unordered_map>

namespace engine {

MeshRef CachedMesh(const std::string& key, const std::function<MeshRef()>& make) {
    // Not a Static: a mesh never changes, so keeping it across restarts only saves work.
    static std::unordered_map<std::string, MeshRef> meshes;
    if (const auto found = meshes.find(key); found != meshes.end()) return found->second;
    MeshRef mesh = make();
    return meshes[key] = std::move(mesh);
}

}  // namespace engine
