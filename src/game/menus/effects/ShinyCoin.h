#pragma once

#include "game/Game.h"

namespace engine::ui {
class Particles;
}

namespace vintral {

/// Makes a coin swell and sparkle every few seconds.
class ShinyCoin final : public Component {
public:
    static Ref<ShinyCoin> AddTo(NodeArg coin);

private:
    void OnCreate() override;
    void Shine();

    Ref<ui::Particles> burstParticle;
};

}  // namespace vintral
