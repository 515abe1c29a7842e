#pragma once

#include "game/Game.h"

namespace vintral {

/// Adds everything that a level is played on: the camera, the table, board input, the slot row, and the managers of
/// the bobbins and the fabrics. The grid itself comes with the level.
void InstallBoard(Node& root);

/// Puts the main camera where it stands for a level that names no place for it.
void PlaceDefaultCamera();

}  // namespace vintral
