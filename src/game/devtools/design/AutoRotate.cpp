/*
 * Adds rotation.z, scaled by the frame time, to the local z angle.
 */
#include "game/devtools/design/AutoRotate.h"

namespace vintral {

void AutoRotate::OnUpdate() {
    node.SetLocalEuler(node.LocalEuler() + Vec3(0, 0, rotation.z * Time::Delta()));
}

}  // namespace vintral
