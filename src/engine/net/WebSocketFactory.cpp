/*
 * Asks IsEmbeddedSocket first and builds the matching client; `log` goes unused when the embedded
 * one is chosen.
 */
#include "engine/net/WebSocketFactory.h"

#include "engine/net/EmbeddedWebSocket.h"

namespace engine {

std::unique_ptr<IWebSocketClient> MakeWebSocketClient(const std::string& url, WebSocketClient::LogLine log) {
    if (IsEmbeddedSocket(url)) return std::make_unique<EmbeddedWebSocket>();
    return std::make_unique<WebSocketClient>(std::move(log));
}

}  // namespace engine
