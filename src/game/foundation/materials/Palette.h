#pragma once

#include "engine/core/Color.h"

/// The colours that level files name by number. An id out of range throws.
namespace vintral::Palette {

/// Ids below this are told apart at a glance.
inline constexpr int DistinctYarnCount = 12;

engine::Color Yarn(int id);
engine::Color Lock(int id);

}  // namespace vintral::Palette
