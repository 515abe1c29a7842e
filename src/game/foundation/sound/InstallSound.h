#pragma once

namespace engine {
class Node;
}

namespace vintral {

/// Adds the AudioManager and the HapticManager to a scene.
void InstallSound(engine::Node& root);

}  // namespace vintral
