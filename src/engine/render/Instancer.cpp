/*
 * Keeps instances packed in a vector, with a map from each node's life id to its index; adding and
 * removing must change both together. Submit passes them on one by one, and the draw list merges
 * them into batches.
 */
#include "engine/render/Instancer.h"

#include "engine/render/DrawList.h"

namespace engine {

void Instancer::AddInstance(MeshRef mesh, const Material& material, Node& transform) {
    const uint64_t key = transform.Life().Id();
    const auto [place, isNew] = _places.try_emplace(key, _instances.size());
    if (isNew) _instances.emplace_back();
    _instances[place->second] = {key, transform, std::move(mesh), material};
}

void Instancer::RemoveInstance(const Node& transform) {
    const auto place = _places.find(transform.Life().Id());
    if (place == _places.end()) return;
    // The last instance fills the gap, so its index is rewritten first. Removing the last one
    // itself rewrites its own index, which the erase then drops.
    _places.at(_instances.back().key) = place->second;
    std::swap(_instances[place->second], _instances.back());
    _instances.pop_back();
    _places.erase(place);
}

const Material* Instancer::MaterialOf(const Node& transform) const {
    const auto place = _places.find(transform.Life().Id());
    return place == _places.end() ? nullptr : &_instances[place->second].material;
}

int Instancer::InstanceCount() const {
    // Destroyed nodes keep their entries, so the vector's size would count too many.
    const auto isAlive = [](const Instance& instance) { return bool(instance.transform); };
    return static_cast<int>(std::count_if(_instances.begin(), _instances.end(), isAlive));
}

void Instancer::Submit(DrawList& list) const {
    for (const Instance& instance : _instances) {
        if (!instance.transform || instance.transform->Position().z > maxZ) continue;
        list.AddMesh(instance.mesh, {&instance.material, 1}, instance.transform->WorldMatrix());
    }
}

}  // namespace engine
