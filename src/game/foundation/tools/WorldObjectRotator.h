#pragma once

#include "game/Game.h"

namespace vintral {

/// Turns its node steadily, in game time.
class WorldObjectRotator final : public Component {
public:
    static constexpr bool Copyable = true;

    Vec3 rotationAxis{0, 1, 0};
    /// Degrees a second.
    float rotationSpeed = 60;

private:
    void OnUpdate() override {
        node.SetLocalRotation(node.LocalRotation() *
                              glm::angleAxis(Radians(rotationSpeed * Time::Delta()), Normalized(rotationAxis)));
    }
};

}  // namespace vintral
