#pragma once

#include <filesystem>

#include "engine/core/Static.h"

/// The two special ways to run the game, chosen on the command line.
namespace vintral::LaunchMode {

/// The level file that a designer is trying out; empty in an ordinary run.
inline engine::Static<std::filesystem::path> levelTestFile;
/// The build that records footage.
inline engine::Static<bool> isFootage{false};

}  // namespace vintral::LaunchMode
