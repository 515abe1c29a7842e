#pragma once

#include <functional>

#include "app/setup/Launch.h"
#include "engine/scene/Node.h"

namespace vintral {

/// The file that the options name, or the shipped one.
std::filesystem::path RemoteConfigFile(const LaunchOptions& options);

/// Reads the configuration and connects the backend, and answers the builder of the first scene. Throws StartupError.
std::function<void(engine::Node& root)> PreparePublisherScene(const LaunchOptions& options);

}  // namespace vintral
