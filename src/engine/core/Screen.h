#pragma once

#include "engine/core/Math.h"

/// The picture that the game fills, in pixels from the bottom left. A wide window's side margins are not part of it.
namespace engine::Screen {

Vec2i Size();
void SetSize(Vec2i size);
float Aspect();

}  // namespace engine::Screen
