/*
 * Keeps the pose a plank was built in, folds it to its parent's origin and flies it back out; Fold
 * has to run first, since BreakStuff reads what it stored.
 */
#include "game/mechanics/brokenbox/BrokenBoxRigidObject.h"

namespace vintral {

void BrokenBoxRigidObject::Fold() {
    targetPos = node.LocalPosition();
    targetRot = node.LocalEuler();
    node.SetLocalPosition({}).SetLocalEuler({});
}

void BrokenBoxRigidObject::BreakStuff(float duration) {
    tween::LocalMove(node, targetPos, duration).Eased(Ease::OutExpo);
    // For a duration of 0.45 the shrink runs from 0.045 to 0.405, so it ends before the flight
    // does.
    tween::Scale(node, 0, 0.8f * duration).Delayed(0.1f * duration).Eased(Ease::Linear);
    tween::LocalRotate(node, targetRot, duration).Eased(Ease::InOutBack, 1.2f);
}

}  // namespace vintral
