#pragma once

#include "game/Game.h"

namespace engine {
class ParticleSystem;
}

namespace vintral {

/// A short effect that hides itself after playing and goes back to the ParticleManager.
class BoardParticle : public Component {
public:
    void PlayParticleSystem();
    void Disabled();

protected:
    virtual void ReturnToSupply() = 0;

    Ref<ParticleSystem> particleSystem;
};

}  // namespace vintral
