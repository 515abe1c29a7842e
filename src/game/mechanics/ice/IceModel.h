#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/Game.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace vintral {

/// One piece of a layer of ice, drawn by the level's instancer while it is shown.
class IceModel final : public Component {
public:
    static Ref<IceModel> Build(Node& parent, MeshRef mesh);

    void Break();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<ParticleSystem> iceParticle;
    MeshRef iceMesh;
    Material iceMaterial;
};

}  // namespace vintral
