#pragma once

#include <memory>
#include <string>

#include "engine/net/WebSocketClient.h"

namespace engine {

/// The web socket for `url`: one to the backend in this process where the address lies below it (EmbedSockets), and a
/// WebSocketClient for every other, so that a caller never chooses by the address itself. `log` serves the latter.
std::unique_ptr<IWebSocketClient> MakeWebSocketClient(const std::string& url, WebSocketClient::LogLine log = {});

}  // namespace engine
