#pragma once

#include "game/Game.h"

namespace vintral {

/// Hides its particle object two seconds after it is first shown.
class ParticleControl final : public Component {
public:
    void DisabledParticle() { node.SetActive(false); }

private:
    void OnStart() override { CallAfter(2, &ParticleControl::DisabledParticle); }
};

}  // namespace vintral
