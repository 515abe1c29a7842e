#pragma once

#include "game/Game.h"

namespace vintral {

/// A plank of a broken box. The template places it where its flight ends.
class BrokenBoxRigidObject final : public Component {
public:
    /// Takes its pose as the target, and hides in the box.
    void Fold();
    void BreakStuff(float duration);

private:
    Vec3 targetPos;
    Vec3 targetRot;
};

}  // namespace vintral
