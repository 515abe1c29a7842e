/*
 * Keeps the own player's record, fetches and updates it on the backend, and looks up other players
 * by social id. Social is the facade over SocialInternal, which holds the own player and mirrors
 * it to the device's store, while SocialOps and SocialIdPlayerCache issue the requests. Answers
 * arrive through callbacks: a record replaces the held one before the caller hears of success.
 * Init fetches the own player first, and chat and the initialization callbacks follow from its
 * result.
 */
#include "game/social/Social.h"

#include "engine/core/Static.h"
#include "engine/store/Store.h"
#include "game/teams/chat/OlvendChat.h"
#include "game/teams/chat/TeamChatManager.h"
#include "services/publisher/OlvendLog.h"
#include "services/publisher/RemoteConfig.h"

namespace vintral {

using namespace engine;
using OlvendSDK::GenericNetworkManager;
using OlvendSDK::GenericResponse;
using OlvendSDK::OlvendLog::Log;
using OlvendSDK::OlvendLog::LogError;

namespace {

constexpr std::string_view Tag = "Social";
constexpr int DefaultPlayerTimeout = 5;

Static<std::unique_ptr<Social>> instance;

}  // namespace

// The device's store.

std::string SocialDataStore::GenerateKey(std::string_view key) {
    // The shared prefix keeps these entries apart from others in the same store; changing it would
    // orphan what is already saved on devices.
    return std::string(MainKey) + std::string(key);
}

std::string SocialDataStore::LoadText(std::string_view key) {
    return Store::GetString(GenerateKey(key));
}

void SocialDataStore::SaveText(std::string_view key, const std::string& text) {
    Store::SetString(GenerateKey(key), text);
}

// The requests.

Routine SocialOps::GetPlayer(OnPlayerResponse onResponse, OnText onError) const {
    // The wait can be tuned remotely and falls back to 5. This fetch is the one that Init waits
    // for.
    const int timeout = OlvendSDK::RemoteConfig::GetInstance().GetInt("social_player_timeout", DefaultPlayerTimeout);
    return GenericNetworkManager<Player>().PostWithResponseSocial(Paths().PlayerEp, PrepareBodyJson(PlayerRequest()),
                                                                  std::move(onResponse), std::move(onError), timeout);
}

Routine SocialOps::UpdatePlayer(const Player& player, OnPlayerResponse onResponseSuccess, OnRaw onFailedResponse,
                                OnText onError) const {
    return GenericNetworkManager<Player>().PostWithResponseSocial(
        Paths().PlayerUp, PrepareBodyJson(PlayerUpdateRequest(player)), std::move(onResponseSuccess),
        std::move(onError), 0, false, std::move(onFailedResponse));
}

void SocialIdPlayerCache::GetPlayer(const std::string& socialId, OnPlayer onResponse, OnText onFailed, OnText onError,
                                    bool forceRefresh) {
    Player cached;
    // A hit answers at once, inside this call and without a request, so callers must be ready for
    // the callback to run before GetPlayer returns. A forced refresh skips the lookup but still
    // stores its answer.
    if (!forceRefresh && IsPlayerCached(socialId, &cached)) {
        if (onResponse) onResponse(cached);
        return;
    }
    auto answered = [this, socialId, onResponse, onError](const GenericResponse<Player>& reply) {
        // An answer without a record leaves what is held, and is no player to show.
        if (!reply.data) {
            if (onError) onError("Response is null");
            return;
        }
        // Stored before the callback runs, so a callback that asks for the same id again is served
        // from the cache.
        CachePlayer(socialId, *reply.data);
        if (onResponse) onResponse(*reply.data);
    };
    // Two ways to fail: an HTTP answer handed over raw gives its message to onFailed, while an
    // error text is logged and goes to onError.
    auto refused = [onFailed](const http::Response& raw) {
        HandleErrorResponse(raw, [&](int64_t, const std::string& message) {
            if (onFailed) onFailed(message);
        });
    };
    auto failed = [onError](const std::string& error) {
        LogError(Tag, error);
        if (onError) onError(error);
    };
    // The error handler is passed twice, to the request and to Start, and is therefore copied
    // where the other two are moved.
    Start(GetPlayerWithSocialID(socialId, std::move(answered), std::move(refused), failed), failed);
}

bool SocialIdPlayerCache::IsPlayerCached(const std::string& socialId, Player* cached) const {
    const auto found = _players.find(socialId);
    if (found == _players.end()) return false;
    // The output may be null for a mere check, and on a miss it is left untouched.
    if (cached) *cached = found->second;
    return true;
}

void SocialIdPlayerCache::CachePlayer(const std::string& socialId, Player player) {
    // Replaces an older record of the same id, which a plain insert would keep; a forced refresh
    // depends on this.
    _players.insert_or_assign(socialId, std::move(player));
}

Routine SocialIdPlayerCache::GetPlayerWithSocialID(const std::string& socialId, SocialOps::OnPlayerResponse onResponse,
                                                   OnRaw onFailedResponse, OnText onError) const {
    return GenericNetworkManager<Player>().PostWithResponseSocial(
        FillPath(Paths().GetPlayerWithSocialIDEp, "{socialId}", socialId), PrepareBodyJson(PlayerRequest()),
        std::move(onResponse), std::move(onError), 0, false, std::move(onFailedResponse));
}

// The state.

Player& SocialInternal::Own() {
    // The store is read once, on first use. If it holds nothing, the player is a default one with
    // an empty social id, which InitPlayer takes as no player known.
    if (!_isPlayerLoaded) {
        _isPlayerLoaded = true;
        _player = Load<Player>(PlayerDataStoreKey).value_or(Player());
    }
    return _player;
}

void SocialInternal::SetPlayer(Player player) {
    // Marks the record as loaded even if Own has not run yet; otherwise the next Own would read
    // the store and overwrite what is set here.
    _isPlayerLoaded = true;
    _player = std::move(player);
    Save(PlayerDataStoreKey, _player);
}

void SocialInternal::Init(const vintral::SocialConfig& config, std::function<void()> onSuccess,
                          std::function<void(const std::string&)> onError) {
    _config = config;
    // Once a fetch has succeeded, a further Init reports an error and sends no request.
    if (_isInitialized) {
        if (onError) onError("Multiple init requested");
        LogError(Tag, "Multiple init requested");
        return;
    }
    InitPlayer(std::move(onSuccess), std::move(onError));
}

void SocialInternal::InitPlayer(std::function<void()> onResponse, std::function<void(const std::string&)> onError) {
    auto failed = [this, onResponse, onError](const std::string& error) {
        LogError(Tag, error);
        _isInitialized = false;
        // A failed fetch still counts as success when a player with a social id is held from
        // before. On a first launch without a connection the id is empty and onError runs; on a
        // later launch the stored player has one and the game goes on with it.
        if (!Own().socialId.empty()) {
            if (onResponse) onResponse();
            return;
        }
        if (onError) onError(error);
        LogError(Tag, error);
    };
    auto answered = [this, onResponse, failed](const GenericResponse<Player>& reply) {
        // An answer that carries no player is taken as no answer, so the held player is never emptied.
        if (!reply.data) {
            failed("Response is null");
            return;
        }
        // Set and saved before the callback, which can then already read the new player.
        SetPlayer(*reply.data);
        if (onResponse) onResponse();
        _isInitialized = true;
    };
    Start(_ops.GetPlayer(std::move(answered), failed), failed);
}

void SocialInternal::UpdatePlayer(const Player& newPlayer, std::function<void()> onSuccess, OnText onFailed,
                                  OnText onError) {
    // The held player changes when the backend's record arrives, and takes that record instead of
    // newPlayer. A refused or failed update therefore leaves it as it was.
    auto answered = [this, onSuccess, onError](const GenericResponse<Player>& reply) {
        HandleResponse<Player>(
            &reply,
            [&](std::optional<Player> player) {
                // A success without a record keeps the held player as it is.
                if (player) SetPlayer(std::move(*player));
                if (onSuccess) onSuccess();
            },
            onError);
    };
    auto refused = [onFailed](const http::Response& raw) {
        HandleErrorResponse(raw, [&](int64_t, const std::string& message) {
            if (onFailed) onFailed(message);
        });
    };
    Start(_ops.UpdatePlayer(newPlayer, std::move(answered), std::move(refused), onError), onError);
}

void SocialInternal::GetPlayer(const std::string& socialId, SocialIdPlayerCache::OnPlayer response, OnText onFailed,
                               OnText onError, bool forceRefresh) {
    _cache.GetPlayer(socialId, std::move(response), std::move(onFailed), std::move(onError), forceRefresh);
}

// The facade.

Social& Social::Instance() {
    // Created on first use, then kept and shared by all callers.
    if (!*instance) *instance = std::make_unique<Social>();
    return **instance;
}

void Social::Init(const vintral::SocialConfig& socialConfig) {
    _internal.Init(
        socialConfig, [this] { OnInitialized(); },
        [this](const std::string& error) { OnInitializeFailedCallback.Raise(error); });
}

// Also runs when the fetch failed but a stored player was at hand, so a fresh answer from the
// backend can't be assumed here.
void Social::OnInitialized() {
    const OlvendSDK::RemoteConfig& remote = OlvendSDK::RemoteConfig::GetInstance();
    // At most one chat is started: team chat wins when both flags are on, and neither starts by
    // default.
    if (remote.GetBool("olvend_team_chat_enabled", false)) {
        TeamChatManager::GetCurrentTeamChatAsync().Forget();
    } else if (remote.GetBool("olvend_chat_enabled", false)) {
        OlvendChat::ConnectAsync().Forget();
    }
    // Raised without awaiting the chat, so listeners can't count on a connected chat.
    OnInitializeCallback.Raise();
}

void Social::UpdatePlayer(const Player& newPlayer, std::function<void()> onSuccess, GenericResponseOps::OnText onFailed,
                          GenericResponseOps::OnText onError) {
    _internal.UpdatePlayer(newPlayer, std::move(onSuccess), std::move(onFailed), std::move(onError));
}

void Social::GetPlayer(const std::string& socialId, SocialIdPlayerCache::OnPlayer response,
                       GenericResponseOps::OnText onFailed, GenericResponseOps::OnText onError, bool forceRefresh) {
    _internal.GetPlayer(socialId, std::move(response), std::move(onFailed), std::move(onError), forceRefresh);
}

}  // namespace vintral
