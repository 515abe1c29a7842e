#pragma once

#include <functional>
#include <string>

#include "services/publisher/RemoteConfig.h"

namespace engine {
class Node;
}

namespace OlvendSDK {

struct PublisherSettings {
    /// What the publisher's server would answer; see RemoteConfig::ReadFile.
    RemoteConfig::Variables configuration;
    std::string gameId;
    /// Signs requests to the backend.
    std::string gameSecret;
    /// The first scene stays up for this long, and until the game is ready.
    float logoSeconds = 0;
    std::function<bool()> isGameReady = [] { return true; };
};

/// Builds the publisher's first scene: fills the remote configuration, starts the SDK and goes on to scene 1.
void InstallPublisher(engine::Node& root, PublisherSettings settings);

}  // namespace OlvendSDK
