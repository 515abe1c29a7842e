/*
 * Adds the sound managers to a scene, through an installer that registers itself as "Sound".
 */
#include "game/foundation/sound/InstallSound.h"

#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"

namespace vintral {

void InstallSound(Node& root) {
    AudioManager::Build(root);
    root.AddChild("HapticManager").Add<HapticManager>();
}

// Initialised for its side effect: the registration needs no call.
[[maybe_unused]] const bool installed = GameSceneInstallers().Add("Sound", InstallSound);

}  // namespace vintral
