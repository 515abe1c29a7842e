/*
 * Holds a mesh, its materials and blend shape weights, and on Submit hands them to the draw list
 * with the node's world matrix and the one shape that weighs most.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Lists.h"
#include "engine/render/DrawList.h"

namespace engine {

MeshRenderer::MeshRenderer(MeshRef mesh, const Material& material)
    : MeshRenderer(std::move(mesh), std::vector{material}) {}

MeshRenderer::MeshRenderer(MeshRef mesh, std::vector<Material> materials) : mesh(std::move(mesh)) {
    this->materials = std::move(materials);
}

float MeshRenderer::BlendShapeWeight(int index) const {
    return HasIndex(_weights, index) ? _weights[index] : 0;
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // Grows the list with zeros: setting index 2 first gives {0, 0, weight}. A negative index
    // makes `at` throw.
    if (index >= Count(_weights)) _weights.resize(index + 1);
    _weights.at(index) = weight;
}

void MeshRenderer::Submit(DrawList& list) const {
    Blend blend;
    for (int shape = 0; shape < Count(_weights); ++shape) {
        const float amount = _weights[shape] / 100;
        // Compares sizes without sign, so of weights 30 and -60 the second shows, at -0.6. On a
        // tie the lower index wins.
        if (std::abs(amount) > std::abs(blend.amount)) blend = {shape, amount};
    }
    list.AddMesh(mesh, materials, node.WorldMatrix(), blend);
}

MeshRenderer& AddMesh(Node& parent, std::string name, MeshRef mesh, const Material& material, Vec3 localPosition) {
    return parent.AddChild(std::move(name), localPosition).Add<MeshRenderer>(std::move(mesh), material);
}

Tween tween::BlendShape(Ref<MeshRenderer> renderer, int index, float to, float seconds) {
    // Captured by value, so neither function refers to this call's parameters.
    const auto get = [=] { return renderer->BlendShapeWeight(index); };
    const auto set = [=](float weight) { renderer->SetBlendShapeWeight(index, weight); };
    return Property<float>(renderer, get, set, to, seconds);
}

}  // namespace engine
