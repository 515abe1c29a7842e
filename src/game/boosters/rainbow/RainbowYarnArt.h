#pragma once

#include "engine/ui/Particles.h"
#include "game/kit/Widget.h"

/// The pieces that the rainbow yarn's meters and screens share.
namespace vintral::RainbowYarnArt {

/// A dark groove with an empty rainbow in it. The result is the ui::Image that fills, clockwise.
kit::Widget Ring(NodeArg parent, float diameter);
/// Sparkles of every colour: a burst, and a steady twinkle.
ui::ParticleStyle Burst();
ui::ParticleStyle Twinkle();

}  // namespace vintral::RainbowYarnArt
