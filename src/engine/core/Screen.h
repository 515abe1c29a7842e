#pragma once

#include "engine/core/Math.h"

/// The picture that the game fills, in pixels from the bottom left, and the window that it lies in. A window wider or
/// taller than the game's shapes allow has margins round the picture, which only backgrounds reach into.
namespace engine::Screen {

Vec2i Size();
/// The picture and the window become one.
void SetSize(Vec2i size);
float Aspect();

/// The picture becomes the largest part of the window shaped between 9:20 and 3:4, in its middle.
void FitInto(Vec2i window);
Vec2i WindowSize();
/// Where the picture's bottom left lies in the window.
Vec2i Origin();

}  // namespace engine::Screen
