#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/net/IWebSocketClient.h"
#include "game/teams/HandlerList.h"

namespace vintral {

class ChatClient;

/// The one chat connection of the process: it makes the socket and the chat client over it, connects with the
/// player's token within a time limit, joins the player's own channel once open, tells its listeners of every change,
/// and after a lost connection tries again a few times with growing waits. Main thread only.
class OlvendChat {
public:
    static constexpr int MaxReconnectionAttempts = 5;
    static constexpr int ReconnectionBaseDelayMs = 2000;
    static constexpr int ReconnectionMaxDelayMs = 30000;
    /// Seconds of game time that one connect attempt may take.
    static constexpr double ConnectTimeoutSeconds = 15;

    /// True when this call left the connection open. Never fails.
    static engine::Task<bool> ConnectAsync();

    /// False before the first connect.
    static engine::Ref<ChatClient> Client();
    /// Closed while there is no client.
    static engine::WebSocketState ConnectionState();
    static bool IsInitialized();
    static bool IsAttemptingReconnection();
    /// Raised with whether the connection is up, for every change of the client's status.
    static HandlerList<bool>& OnConnectionStatusChanged();

    /// The chat's address of the social client's environment.
    static std::string GetChatUrl();

private:
    /// Where the player's connection goes, and with what.
    struct Address {
        std::string socialId;
        std::string url;
        std::string token;
    };
    static void InitializeWebSocket();
    /// Nothing, said in the log, without a player or the publisher's core.
    static std::optional<Address> PlayersAddress();
    /// Opens the socket within the time limit and tells the server who is there; true when it is open.
    static engine::Task<bool> OpenAndAnnounceAsync(Address address, engine::CancellationToken attempt);
    static void CleanupResources();
    static engine::Task<> ConnectInternalAsync(std::string url, std::string authToken);
    static engine::Task<> StartReconnectionLoopAsync();
    static void HandleChatClientConnectionStatusChanged(bool isConnected, const std::string& reason);
};

}  // namespace vintral
