#pragma once

#include "game/Game.h"

namespace engine {
class ParticleSystem;
}

namespace vintral {

/// Spreads a small glow into a wide halo when post-processing is on.
class PpParticleControl final : public Component {
public:
    explicit PpParticleControl(Ref<ParticleSystem> particleSystem) : particleSystem(particleSystem) {}

private:
    void OnCreate() override;

    Ref<ParticleSystem> particleSystem;
};

}  // namespace vintral
