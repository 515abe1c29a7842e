#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/net/EmbeddedWebSocket.h"
#include "engine/net/HttpMessage.h"
#include "services/publisher/RemoteConfig.h"

namespace vintral {

/// What the command line can say about a run.
struct LaunchOptions {
    /// Empty for the shipped configuration.
    std::filesystem::path remoteConfig;
    /// Takes the place of the file, for tests.
    std::optional<OlvendSDK::RemoteConfig::Variables> configuration;
    /// Empty for the embedded backend.
    std::string backendUrl;
    /// Takes the place of the embedded backend's handler, for tests that watch or change its answers.
    engine::http::Handler embeddedBackend;
    /// With it, what takes the embedded backend's sockets.
    engine::EmbeddedSocketServer::Connect embeddedSockets;
    /// A level file to play at once, in level-test mode.
    std::filesystem::path levelTest;
    bool footage = false;
};

/// Sets the game up in a new App and asks for its first scene. Throws StartupError for an option that is no use.
void Launch(const LaunchOptions& options);

}  // namespace vintral
