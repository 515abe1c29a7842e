/*
 * Keeps one chat connection for the whole program: it builds the client on demand, opens the
 * socket for the current player and retries with growing delays after a loss. ConnectAsync serves
 * outside callers and the reconnection loop alike, going through PlayersAddress and
 * OpenAndAnnounceAsync to ConnectInternalAsync, which turns the client's next status event into a
 * result that can be awaited. The same event reaches HandleChatClientConnectionStatusChanged,
 * which informs the listeners and may start the loop. All of them share one State without a lock,
 * so they rely on running on the main thread, and its flags keep attempts and loops from
 * overlapping.
 */
#include "game/teams/chat/OlvendChat.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Encoding.h"
#include "engine/core/Static.h"
#include "engine/net/UrlQuery.h"
#include "engine/net/WebSocketFactory.h"
#include "game/social/JwtHelper.h"
#include "game/social/Social.h"
#include "game/social/SocialConst.h"
#include "game/teams/chat/ChatClient.h"
#include "services/publisher/OlvendCore.h"
#include "services/publisher/OlvendLog.h"

namespace vintral {
namespace {

using namespace engine;

constexpr std::string_view Tag = "OlvendChat";

struct State {
    std::unique_ptr<ChatClient> chatClientInstance;
    bool isInitialized = false;
    bool isConnecting = false;
    // Replaced by each ConnectAsync that gets past its checks; the attempt's token comes from
    // here.
    std::optional<CancellationSource> connectionCts;
    // True from the loss that starts the loop until a connection is reported or the loop ends.
    // Meanwhile no second loop starts, and ConnectAsync leaves the loop's count and token alone.
    bool isAttemptingReconnection = false;
    // Counted up before each wait, so the first try already has the value 1.
    int reconnectionAttempts = 0;
    std::optional<CancellationSource> reconnectionCts;
    /// Nothing sets it: initialisation and every connect clear it, so a lost connection is always retried.
    bool explicitDisconnect = false;
    // Kept so that CleanupResources can take both handlers off the client again.
    HandlerId statusHandler{};
    HandlerId errorHandler{};
};
Static<State> state;
// Lives outside the client, so listeners stay subscribed when CleanupResources destroys the client
// and a later initialisation makes another.
Static<HandlerList<bool>> statusChanged;

void Info(const std::string& line) {
    OlvendSDK::OlvendLog::Log(Tag, line);
}

void Error(const std::string& line) {
    OlvendSDK::OlvendLog::LogError(Tag, line, false);
}

const char* YesNo(bool value) {
    return value ? "True" : "False";
}

/// The address for a log line, with neither the player's id nor the token.
std::string Loggable(const std::string& url) {
    return WithoutQueryValue(WithoutQueryValue(url, "token"), "social_id");
}

// The cancelled source stays in its optional until the next emplace replaces it.
void CancelIfAny(std::optional<CancellationSource>& source) {
    if (source) source->Cancel();
}

// Only logs. Reconnecting is decided by status changes, not by errors.
void HandleChatClientError(const ErrorEventArgs& args) {
    Error(fmt::format("ChatClient Error: {} - {}. Current State: {}", args.Title, args.Message,
                      NameOf(OlvendChat::ConnectionState())));
}

}  // namespace

Ref<ChatClient> OlvendChat::Client() {
    return state->chatClientInstance.get();
}

// Without a client the state reads as Closed, so callers need no check of their own.
WebSocketState OlvendChat::ConnectionState() {
    return state->chatClientInstance ? state->chatClientInstance->ConnectionState() : WebSocketState::Closed;
}

// Tells that the client exists and is wired up, not that its socket is open.
bool OlvendChat::IsInitialized() {
    return state->isInitialized;
}

bool OlvendChat::IsAttemptingReconnection() {
    return state->isAttemptingReconnection;
}

HandlerList<bool>& OlvendChat::OnConnectionStatusChanged() {
    return *statusChanged;
}

std::string OlvendChat::GetChatUrl() {
    return SocialPathsFor(Social::Instance().SocialConfig().olvendEnvironment).ChatEp;
}

// Failures do not leave this method: they are logged and cleaned up, and the caller has to look at
// isInitialized afterwards.
void OlvendChat::InitializeWebSocket() {
    State& s = *state;
    Info("Initialize called");
    if (s.isInitialized) return Info("Already initialized");
    if (s.isConnecting || s.isAttemptingReconnection) {
        return Info("Initialization, connection, or reconnection already in progress");
    }
    s.explicitDisconnect = false;
    try {
        Info("Creating WebSocket client instance...");
        std::unique_ptr<IWebSocketClient> native = MakeWebSocketClient(GetChatUrl());
        native->OnError.Subscribe(AppOwner(),
                                  [](const std::string& error) { Error("Native WebSocket error: " + error); });
        Info("Creating ChatClient instance...");
        // The socket moves into the client here, so its error listener had to be attached while
        // `native` still held it.
        s.chatClientInstance = std::make_unique<ChatClient>(std::move(native));
        // Before any other listener of the client, so that this class hears of a change first.
        s.statusHandler = s.chatClientInstance->ConnectionStatusChanged.Add([](const ConnectionStatusEventArgs& args) {
            HandleChatClientConnectionStatusChanged(args.IsConnected, args.Reason);
        });
        s.errorHandler = s.chatClientInstance->ErrorOccurred.Add(HandleChatClientError);
        s.isInitialized = true;
        Info("Initialized successfully");
    } catch (const std::exception& error) {
        Error(std::string("Initialization failed: ") + error.what());
        // Also copes with a half-finished start: the client may not exist yet, or may exist
        // without its handlers.
        CleanupResources();
    }
}

void OlvendChat::CleanupResources() {
    State& s = *state;
    Info("Cleaning up resources");
    if (s.chatClientInstance) {
        // The handlers go before Dispose, so a status change raised while disposing cannot reach
        // this class and start a reconnection; isInitialized is still true at that point.
        s.chatClientInstance->ConnectionStatusChanged.Remove(s.statusHandler);
        s.chatClientInstance->ErrorOccurred.Remove(s.errorHandler);
        s.chatClientInstance->Dispose();
        s.chatClientInstance.reset();
    }
    s.isInitialized = false;
}

// True means that the socket is open, not that the server acknowledged the "connect" message.
// Failures in preparing the address or opening the socket are logged and come back as false.
Task<bool> OlvendChat::ConnectAsync() {
    State& s = *state;
    Info("ConnectAsync called");
    if (!s.isInitialized) {
        Info("ConnectAsync: Not initialized, initializing now");
        InitializeWebSocket();
        if (!s.isInitialized) {
            Error("ConnectAsync: Initialization failed");
            co_return false;
        }
    }
    s.explicitDisconnect = false;
    // While the loop runs, its own calls pass through here. Cancelling its token would end it, and
    // zeroing the count would restart the delays at 2 seconds and keep the limit from being
    // reached.
    if (!s.isAttemptingReconnection) {
        CancelIfAny(s.reconnectionCts);
        s.reconnectionAttempts = 0;
    }
    if (s.isConnecting) {
        Info("ConnectAsync: Connection already in progress.");
        // False says only that this call opened nothing; the attempt under way may still succeed.
        co_return false;
    }
    if (ConnectionState() == WebSocketState::Open) {
        Info("ConnectAsync: Already connected.");
        co_return true;
    }
    // The guard below clears the flag on every way out, including an exception. Left set, it would
    // turn away all later connects and keep a lost connection from starting the loop.
    s.isConnecting = true;
    struct Clear {
        ~Clear() { state->isConnecting = false; }
    } const clear;
    // Cancelled before emplace replaces it, so that whatever still waits on the old token is
    // released.
    CancelIfAny(s.connectionCts);
    s.connectionCts.emplace();
    const CancellationToken attempt = s.connectionCts->Token();
    std::optional<Address> address = PlayersAddress();
    if (!address) co_return false;
    co_return co_await OpenAndAnnounceAsync(std::move(*address), attempt);
}

// The exceptions thrown inside are caught at the end of this same method, so every failed
// precondition becomes one logged error and an empty result.
std::optional<OlvendChat::Address> OlvendChat::PlayersAddress() {
    try {
        Address address;
        address.socialId = Social::Instance().GetPlayer().socialId;
        if (address.socialId.empty()) {
            Error("ConnectAsync: Player social ID is empty.");
            throw std::logic_error("Player social ID is empty for ConnectAsync.");
        }
        const Ref<OlvendSDK::OlvendCore> core = OlvendSDK::OlvendCore::Instance();
        if (!core) throw std::logic_error("The publisher's core is not running, so there is no user id to sign.");
        address.token = JwtHelper::GenerateJwtToken(core->userId, core->gameId, core->gameSecret, "");
        // The id is one value of the query, whatever it holds.
        address.url =
            GetChatUrl() + "/ws/qz?social_id=" + PercentEncodeForm(address.socialId) + "&token=" + address.token;
        Info("Connecting to WebSocket: " + Loggable(address.url));
        return address;
    } catch (const std::exception& error) {
        Error(std::string("ConnectAsync: Pre-connection error: ") + error.what());
        return std::nullopt;
    }
}

Task<bool> OlvendChat::OpenAndAnnounceAsync(Address address, CancellationToken attempt) {
    CancellationSource timeout;
    timeout.CancelAfter(ConnectTimeoutSeconds);
    // Cancelled by whichever comes first, the timeout or the attempt's own token. The two sources
    // stay separate so that the handler below can tell which it was.
    CancellationSource linked = CancellationSource::Linked({attempt, timeout.Token()});
    bool result = false;
    try {
        co_await ConnectInternalAsync(address.url, address.token).WithCancellation(linked.Token());
        if (ConnectionState() == WebSocketState::Open) {
            Info("ConnectAsync: Connection successful.");
            // Set before the announcement: if that send fails or runs out of time, the failure is
            // logged, but the result stays true because the socket did open. The send shares the
            // timeout with the opening.
            result = true;
            co_await Client()->SendMessageAsync("player_" + address.socialId, "connect", Json::Object(), false,
                                                linked.Token());
        } else {
            Error(fmt::format("ConnectAsync: ConnectInternalAsync completed but state is {}.",
                              NameOf(ConnectionState())));
        }
    } catch (const Canceled& cancelled) {
        // Asked first, so when both are cancelled the log names the timeout.
        if (timeout.IsCancelled()) {
            Error("ConnectAsync: Connection attempt timed out.");
        } else if (attempt.IsCancelled()) {
            Info("ConnectAsync: Connection attempt cancelled by system/caller.");
        } else {
            Error(std::string("ConnectAsync: Connection attempt cancelled: ") + cancelled.what());
        }
    } catch (const std::exception& error) {
        Error(std::string("ConnectAsync: Error during connection attempt: ") + error.what());
    }
    co_return result;
}

// Returns normally only when the client reports a connection, and throws otherwise. It has no time
// limit of its own; the caller's token ends the wait.
Task<> OlvendChat::ConnectInternalAsync(std::string url, std::string authToken) {
    const Ref<ChatClient> client = Client();
    CompletionSource<bool> reported;
    auto reason = std::make_shared<std::string>();
    // Removes itself at the first status change, which may come after this attempt was given up.
    auto self = std::make_shared<HandlerId>();
    *self = client->ConnectionStatusChanged.Add(
        [client, reported, reason, self](const ConnectionStatusEventArgs& args) mutable {
            // The handler can outlive the attempt, so the client is checked again before use. The
            // id is read through a shared pointer because it is known only once Add has returned.
            if (const Ref<ChatClient> live = client) live->ConnectionStatusChanged.Remove(*self);
            if (reported.IsDone()) return;
            *reason = args.Reason;
            // The reason is stored before the result, since the waiting code reads it as soon as
            // the result is there.
            reported.SetResult(args.IsConnected);
        });
    std::string failure;
    try {
        // The handler is already in place, so a status change raised during this call is not
        // missed.
        co_await client->ConnectAsync(url, authToken);
        if (co_await reported.GetTask()) {
            Info("ConnectInternalAsync: Connection reported as successful by ChatClient.");
            co_return;
        }
        failure = fmt::format("ConnectInternalAsync: WebSocket connection failed. Reason from ChatClient: {}", *reason);
    } catch (const std::exception& error) {
        // The status change may not have come yet, so the handler is taken off here.
        if (const Ref<ChatClient> live = client) live->ConnectionStatusChanged.Remove(*self);
        Error(std::string("ConnectInternalAsync: Exception: ") + error.what());
        throw;
    }
    Error("ConnectInternalAsync: Exception: " + failure);
    // Thrown outside the try, so the handler above does not log it a second time; the status
    // handler has already removed itself.
    throw ConnectionException(failure);
}

// Listeners run before the flags change: on a successful reconnection they still see
// IsAttemptingReconnection() as true, and on a fresh loss as false.
void OlvendChat::HandleChatClientConnectionStatusChanged(bool isConnected, const std::string& reason) {
    State& s = *state;
    Info(
        fmt::format("HandleChatClientConnectionStatusChanged: IsConnected={}, Reason='{}'. Current State: {}, "
                    "ExplicitDisconnect: {}",
                    YesNo(isConnected), reason, NameOf(ConnectionState()), YesNo(s.explicitDisconnect)));
    // A listener that fails stops the rest of this change; the chat client logs the failure.
    statusChanged->Raise(isConnected);
    // A loss reported while isConnecting is set starts no loop, because that attempt reports its
    // own failure to its caller.
    if (isConnected) {
        s.isAttemptingReconnection = false;
        s.reconnectionAttempts = 0;
        // The loop may be inside ConnectAsync now. That call does not watch this token, so it
        // finishes and the loop ends on its success.
        CancelIfAny(s.reconnectionCts);
        Info("Connection established. Reconnection process reset.");
    } else if (s.isInitialized && !s.isConnecting && !s.isAttemptingReconnection && !s.explicitDisconnect) {
        Info("Connection lost. Initiating reconnection process due to ChatClient status change.");
        s.reconnectionAttempts = 0;
        // Set before the loop starts, because the ConnectAsync calls made there depend on it.
        s.isAttemptingReconnection = true;
        StartReconnectionLoopAsync().Forget();
    } else {
        Info(fmt::format("Skipping reconnection. Initialized={}, Connecting={}, AttemptingRec={}, ExplicitDisc={}",
                         YesNo(s.isInitialized), YesNo(s.isConnecting), YesNo(s.isAttemptingReconnection),
                         YesNo(s.explicitDisconnect)));
    }
}

Task<> OlvendChat::StartReconnectionLoopAsync() {
    State& s = *state;
    CancelIfAny(s.reconnectionCts);
    s.reconnectionCts.emplace();
    const CancellationToken token = s.reconnectionCts->Token();
    Info("Starting Reconnection Loop.");
    try {
        while (s.reconnectionAttempts < MaxReconnectionAttempts && !token.IsCancelled()) {
            // Checked here and again after the wait, since another caller may have connected or
            // begun connecting in the meantime.
            if (ConnectionState() == WebSocketState::Open || s.explicitDisconnect || s.isConnecting) {
                Info(fmt::format("Reconnection loop stopping: Open={}, ExplicitDisconnect={}, IsConnecting={}",
                                 YesNo(ConnectionState() == WebSocketState::Open), YesNo(s.explicitDisconnect),
                                 YesNo(s.isConnecting)));
                break;
            }
            ++s.reconnectionAttempts;
            // Doubles with each try up to the cap: attempt 1 gives (1 << 1) * 1000 = 2000 ms,
            // attempt 2 gives 4000, attempt 3 gives 8000, each unless ReconnectionMaxDelayMs is
            // lower.
            const int waitMs = std::min((1 << s.reconnectionAttempts) * 1000, ReconnectionMaxDelayMs);
            Info(fmt::format("Reconnection attempt {}/{}. Waiting {}ms.", s.reconnectionAttempts,
                             MaxReconnectionAttempts, waitMs));
            bool waited = true;
            try {
                co_await Delay(waitMs / 1000.0, token);
            } catch (const Canceled&) {
                // Caught here so that a cancelled wait ends the loop with an information line, not
                // as an error in the outer handler.
                waited = false;
            }
            if (!waited) {
                Info("Reconnection delay task was cancelled.");
                break;
            }
            if (token.IsCancelled() || ConnectionState() == WebSocketState::Open || s.explicitDisconnect ||
                s.isConnecting) {
                Info(
                    fmt::format("Reconnection loop stopping after delay: Cancelled={}, Open={}, ExplicitDisconnect={}, "
                                "IsConnecting={}",
                                YesNo(token.IsCancelled()), YesNo(ConnectionState() == WebSocketState::Open),
                                YesNo(s.explicitDisconnect), YesNo(s.isConnecting)));
                break;
            }
            Info(fmt::format("Reconnection Loop: Attempting ConnectAsync (attempt {}).", s.reconnectionAttempts));
            if (co_await ConnectAsync()) {
                Info("Reconnection Loop: ConnectAsync reported success.");
                break;
            }
            Info(fmt::format("Reconnection Loop: ConnectAsync attempt {} failed.", s.reconnectionAttempts));
        }
    } catch (const std::exception& error) {
        Error(std::string("Error in reconnection loop: ") + error.what());
    }
    // Reached from every break and from the catch, so a later loss can start a new loop.
    s.isAttemptingReconnection = false;
    // A connection reported on the last attempt has already set the count back to 0, so that
    // success is not logged as giving up.
    if (s.reconnectionAttempts >= MaxReconnectionAttempts) {
        Error("Max reconnection attempts reached. Stopping reconnection process.");
    }
}

}  // namespace vintral
