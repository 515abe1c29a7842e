/*
 * Shows and plays the effect, then after 1.5 seconds hides it and hands it back through
 * ReturnToSupply.
 */
#include "game/board/bobbins/BoardParticle.h"

#include "engine/render/ParticleSystem.h"

namespace vintral {

void BoardParticle::PlayParticleSystem() {
    node.SetActive(true);
    particleSystem->Play();
    CallAfter(1.5f, &BoardParticle::Disabled);
}

void BoardParticle::Disabled() {
    node.SetActive(false);
    ReturnToSupply();
}

}  // namespace vintral
