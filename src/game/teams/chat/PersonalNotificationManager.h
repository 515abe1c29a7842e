#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/teams/HandlerList.h"

namespace vintral {

class ChatClient;
struct MessageCreatedEventArgs;

/// Keeps the player joined to a channel of their own, "player_" and the social id, on which the backend says that the
/// player was removed from their team or that a team took them in; it tells the team service. One at a time, for the
/// player it was made for.
class PersonalNotificationManager final : public engine::Object {
public:
    /// Makes sure a manager exists for the current player, and joins its channel when it was made now.
    static engine::Task<> InitializeAsync();
    static void Dispose();
    /// The live manager, for tests and the playtest.
    static PersonalNotificationManager* Current();

    /// Subscribes at once; Dispose takes the subscriptions off before the manager goes, or the app ends with it.
    explicit PersonalNotificationManager(std::string socialId);

    const std::string& ChannelId() const { return _personalChannelId; }
    bool IsJoined() const { return _isInitialized; }

private:
    engine::Task<> ConnectToPersonalChannel();
    void HandleConnectionStatusChanged(bool isConnected);
    void HandlePersonalMessage(const MessageCreatedEventArgs& args);
    void Unsubscribe();

    const std::string _personalChannelId;
    const std::string _socialId;
    bool _isInitialized = false;
    bool _isConnecting = false;
    /// The client heard from: the one that existed when this manager was made.
    engine::Ref<ChatClient> _client;
    HandlerId _messageHandler = HandlerId::None;
    HandlerId _statusHandler = HandlerId::None;
};

}  // namespace vintral
