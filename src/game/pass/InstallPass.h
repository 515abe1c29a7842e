#pragma once

#include "game/Game.h"

namespace vintral {

/// The season pass: its manager with the loader of "battle_pass_data", the end-of-pass flow of the scene, and its
/// places in the shared orders.
void InstallPass(Node& root);

}  // namespace vintral
