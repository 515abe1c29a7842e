#pragma once

#include "game/Game.h"

namespace vintral {

/// Spins its node about its own z axis, for scenery that turns by itself.
class AutoRotate final : public Component {
public:
    /// Degrees per second; only z is used.
    Vec3 rotation{0};

private:
    void OnUpdate() override;
};

}  // namespace vintral
