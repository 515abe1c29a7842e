#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "game/social/GenericResponseOps.h"
#include "game/social/Player.h"
#include "game/social/StoredRecord.h"

namespace vintral {

/// Records that the social client keeps on the device, each under "SocialDataStore" and its own key.
class SocialDataStore : public GenericResponseOps {
public:
    static constexpr std::string_view MainKey = "SocialDataStore";

    static std::string GenerateKey(std::string_view key);
    /// Nothing when the key is missing, empty or holds what is not a `T`.
    template <class T>
    static std::optional<T> Load(std::string_view key);
    template <class T>
    static void Save(std::string_view key, const T& data);

private:
    static std::string LoadText(std::string_view key);
    static void SaveText(std::string_view key, const std::string& text);
};

/// The own player's two requests. The leaderboard's operations build on it.
class SocialOps : public GenericResponseOps {
public:
    using OnPlayerResponse = std::function<void(const OlvendSDK::GenericResponse<Player>&)>;

    engine::Routine GetPlayer(OnPlayerResponse onResponse, OnText onError) const;
    engine::Routine UpdatePlayer(const Player& player, OnPlayerResponse onResponseSuccess, OnRaw onFailedResponse,
                                 OnText onError) const;
};

/// Other players by social id. What it holds stays until the process ends.
class SocialIdPlayerCache : public GenericResponseOps {
public:
    using OnPlayer = std::function<void(const Player&)>;

    void GetPlayer(const std::string& socialId, OnPlayer onResponse, OnText onFailed, OnText onError,
                   bool forceRefresh);
    /// Whether the id is held, and its record when it is.
    bool IsPlayerCached(const std::string& socialId, Player* cached = nullptr) const;
    void CachePlayer(const std::string& socialId, Player player);
    engine::Routine GetPlayerWithSocialID(const std::string& socialId, SocialOps::OnPlayerResponse onResponse,
                                          OnRaw onFailedResponse, OnText onError) const;

private:
    std::map<std::string, Player, std::less<>> _players;
};

/// The state of the social client: its configuration, whether it has started, and the own player.
class SocialInternal : public SocialDataStore {
public:
    static constexpr std::string_view PlayerDataStoreKey = "PlayerDataStoreKey";

    const vintral::SocialConfig& SocialConfig() const { return _config; }
    bool IsInitialized() const { return _isInitialized; }

    void Init(const vintral::SocialConfig& config, std::function<void()> onSuccess,
              std::function<void(const std::string&)> onError);
    void InitPlayer(std::function<void()> onResponse, std::function<void(const std::string&)> onError);
    void UpdatePlayer(const Player& newPlayer, std::function<void()> onSuccess, OnText onFailed, OnText onError);
    Player GetPlayer() { return Own().Clone(); }
    /// The held record itself.
    Player& GetPlayerAsync() { return Own(); }
    void GetPlayer(const std::string& socialId, SocialIdPlayerCache::OnPlayer response, OnText onFailed, OnText onError,
                   bool forceRefresh);
    /// Kept, and written to the device at once.
    void SetPlayer(Player player);

private:
    Player& Own();

    vintral::SocialConfig _config;
    SocialOps _ops;
    SocialIdPlayerCache _cache;
    bool _isInitialized = false;
    bool _isPlayerLoaded = false;
    Player _player;
};

/// The social client's entry: it starts once a process, keeps the own player on the device so that it can start
/// without a network, saves changes to it and fetches other players.
class Social {
public:
    static Social& Instance();

    engine::Event<> OnInitializeCallback;
    engine::Event<std::string> OnInitializeFailedCallback;

    const vintral::SocialConfig& SocialConfig() const { return _internal.SocialConfig(); }
    /// Whether the own player was fetched from the backend in this run; false after a start without a network.
    bool IsInitialized() const { return _internal.IsInitialized(); }

    void Init(const vintral::SocialConfig& socialConfig);
    /// A copy of the own player; an empty record when there never was one.
    Player GetPlayer() { return _internal.GetPlayer(); }
    void UpdatePlayer(const Player& newPlayer, std::function<void()> onSuccess, GenericResponseOps::OnText onFailed,
                      GenericResponseOps::OnText onError);
    void GetPlayer(const std::string& socialId, SocialIdPlayerCache::OnPlayer response,
                   GenericResponseOps::OnText onFailed, GenericResponseOps::OnText onError, bool forceRefresh);

    SocialInternal& Internal() { return _internal; }

private:
    void OnInitialized();

    SocialInternal _internal;
};

template <class T>
std::optional<T> SocialDataStore::Load(std::string_view key) {
    return StoredRecord::Read<T>(LoadText(key));
}

template <class T>
void SocialDataStore::Save(std::string_view key, const T& data) {
    SaveText(key, engine::ToJson(data));
}

}  // namespace vintral
