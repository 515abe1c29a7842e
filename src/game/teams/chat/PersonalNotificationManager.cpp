/*
 * Joins the player's personal chat channel and turns the "kick" and "join_accept" messages that
 * arrive on it into team service calls. InitializeAsync makes the one static instance, which needs
 * a chat client to exist already; the constructor subscribes to that client and to the connection
 * status. The join is sent at once when the socket is open, and otherwise when the status handler
 * hears that the connection is up. A lost connection clears the joined state, so the next one
 * joins again.
 */
#include "game/teams/chat/PersonalNotificationManager.h"

#include <memory>
#include <stdexcept>

#include "engine/core/Static.h"
#include "engine/core/Strings.h"
#include "game/social/Social.h"
#include "game/teams/TeamService.h"
#include "game/teams/chat/ChatClient.h"
#include "game/teams/chat/OlvendChat.h"
#include "services/publisher/OlvendLog.h"

namespace vintral {
namespace {

using namespace engine;

constexpr std::string_view Tag = "PersonalNotificationManager";

Static<std::unique_ptr<PersonalNotificationManager>> instance;

void Info(const std::string& line) {
    OlvendSDK::OlvendLog::Log(Tag, line);
}

}  // namespace

PersonalNotificationManager* PersonalNotificationManager::Current() {
    return instance->get();
}

// A manager for another social id is disposed first; one for the same id is kept, and the call
// returns without a new join.
Task<> PersonalNotificationManager::InitializeAsync() {
    const std::string socialId = Social::Instance().GetPlayer().socialId;
    if (socialId.empty()) {
        Info("No social ID available");
        co_return;
    }
    if (*instance && (*instance)->_socialId != socialId) Dispose();
    if (*instance) co_return;
    // Without a chat client the constructor throws, and no manager remains.
    *instance = std::make_unique<PersonalNotificationManager>(socialId);
    // The instance is stored before this wait, so a second call during the join finds it and makes
    // no other.
    co_await (*instance)->ConnectToPersonalChannel();
}

// The class declares the channel id before _socialId, so it is built from the argument before that
// is moved away. The client test comes before both subscriptions, so a throw leaves no handler
// behind.
PersonalNotificationManager::PersonalNotificationManager(std::string socialId)
    : _personalChannelId("player_" + socialId), _socialId(std::move(socialId)), _client(OlvendChat::Client()) {
    if (!_client) throw std::logic_error("There is no chat client to listen to");
    _messageHandler =
        _client->MessageCreated.Add([this](const MessageCreatedEventArgs& args) { HandlePersonalMessage(args); });
    _statusHandler = OlvendChat::OnConnectionStatusChanged().Add(
        [this](bool isConnected) { HandleConnectionStatusChanged(isConnected); });
    Info("Created for user: " + _socialId);
}

// Both handlers capture this, so they must come off before the object is destroyed.
void PersonalNotificationManager::Unsubscribe() {
    if (const Ref<ChatClient> client = _client) client->MessageCreated.Remove(_messageHandler);
    OlvendChat::OnConnectionStatusChanged().Remove(_statusHandler);
    _messageHandler = _statusHandler = HandlerId::None;
}

void PersonalNotificationManager::Dispose() {
    if (!*instance) return;
    (*instance)->Unsubscribe();
    (*instance)->_isInitialized = false;
    // A join under way is unwound with it.
    instance->reset();
    Info("Disposed");
}

// Joined here means that the send came back without throwing; its result is not looked at.
// Failures are logged and not passed on.
Task<> PersonalNotificationManager::ConnectToPersonalChannel() {
    if (_isConnecting) co_return;
    _isConnecting = true;
    std::string failure;
    try {
        if (OlvendChat::ConnectionState() != WebSocketState::Open) {
            Info("OlvendChat not connected, will retry on connection");
            _isInitialized = false;
        } else {
            co_await OlvendChat::Client()->SendMessageAsync(_personalChannelId, "connect", Json::Object(), false);
            _isInitialized = true;
            Info("Connected to personal channel: " + _personalChannelId);
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        _isInitialized = false;
        OlvendSDK::OlvendLog::LogError(Tag, "Failed to connect: " + failure, false);
    }
    _isConnecting = false;
}

void PersonalNotificationManager::HandleConnectionStatusChanged(bool isConnected) {
    if (!isConnected) {
        _isInitialized = false;
        Info("OlvendChat disconnected");
        return;
    }
    // Down then up sends a new "connect"; a second up while joined sends none.
    if (_isInitialized) return;
    Info("OlvendChat reconnected, reconnecting personal channel");
    ConnectToPersonalChannel().Forget();
}

void PersonalNotificationManager::HandlePersonalMessage(const MessageCreatedEventArgs& args) {
    // The team channels' messages come here too; they are the team chat's.
    if (args.ChannelId != _personalChannelId) return;
    const std::string type = ToLower(args.Message.PayloadType);
    if (type == "kick") {
        Info("Received kick notification");
        TeamService::TriggerDispose();
        TeamService::TriggerPlayerKicked();
    } else if (type == "join_accept") {
        Info("Received join_accept notification");
        TeamService::TriggerTeamJoined();
    }
}

}  // namespace vintral
