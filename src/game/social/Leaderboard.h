#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/social/GenericCachingSystem.h"
#include "game/social/Social.h"

namespace vintral {

using BoardList = std::vector<std::shared_ptr<BoardPlayer>>;

struct LeaderboardRecords {
    /// Unix seconds of the board's next reset; 0 for a board without a schedule.
    int64_t next = 0;
    std::optional<BoardList> records;

    /// The entries, or a new empty list when there are none.
    BoardList GetRecords() const { return records.value_or(BoardList()); }
    JSON_MEMBERS(next, records)
};

struct LeaderboardContainer {
    std::string country;
    std::shared_ptr<LeaderboardRecords> global;
    std::shared_ptr<LeaderboardRecords> local;
    JSON_MEMBERS(country, global, local)
};

struct BaseLeaderboardRequest : SocialBaseData {
    explicit BaseLeaderboardRequest(int leaderboardId = 0) : leaderboard_id(leaderboardId) {}
    int leaderboard_id = 0;
    JSON_MEMBERS_AFTER(SocialBaseData, leaderboard_id)
};

struct LeaderboardRequest : BaseLeaderboardRequest {
    using BaseLeaderboardRequest::BaseLeaderboardRequest;
};

struct LeaderboardPlayerRequest : BaseLeaderboardRequest {
    LeaderboardPlayerRequest(int leaderboardId, const BoardPlayer& player, std::string operation)
        : BaseLeaderboardRequest(leaderboardId), score(player.score), operation(std::move(operation)) {}
    int score = 0;
    /// "set" or "incr".
    std::string operation;
    JSON_NAMED_MEMBERS_AFTER(BaseLeaderboardRequest, "score, operation", score, operation)
};

/// Records of the protocol that no operation sends or reads.
struct LeaderboardConfigRequest : SocialBaseData {};

struct LeaderboardConfigResponse {
    int globalLeaderboardId = 0;
    JSON_NAMED_MEMBERS("global_leaderboard_id", globalLeaderboardId)
};

using LeaderboardResponse = ScoreEntryResponse;

enum class LeaderboardType { Global = 0, Local = 1 };

/// The board's cache: one shared container, handed out as it is.
class LeaderboardContainerCache : public GenericCachingSystem<std::shared_ptr<LeaderboardContainer>> {
public:
    using GenericCachingSystem::GenericCachingSystem;
    static std::unique_ptr<LeaderboardContainerCache> CreateInstance(Request dataRequestAction,
                                                                     int cachingIntervalSeconds) {
        return std::make_unique<LeaderboardContainerCache>(std::move(dataRequestAction), cachingIntervalSeconds);
    }
};

class LeaderboardOps : public SocialOps {
public:
    template <class T>
    using OnReply = std::function<void(const OlvendSDK::GenericResponse<T>&)>;

    engine::Routine GetScore(int id, OnReply<BoardPlayer> onResponse, OnText onError) const;
    engine::Routine GetLeaderboard(int id, OnReply<LeaderboardContainer> onResponse, OnText onError) const;
    engine::Routine UpdateScore(const BoardPlayer& boardPlayer, int id, const std::string& operation, int score,
                                OnReply<BoardPlayer> onResponse, OnText onError) const;
};

/// One board of the backend: the player's own entry, a cached copy of the global and the local lists with the own
/// entry merged in, and score changes. An answer that comes after the board is gone is dropped.
class Leaderboard : public GenericResponseOps {
public:
    explicit Leaderboard(int leaderboardId) : leaderboardId(leaderboardId) {}

    /// The own entry, then the first board. A failure of either reaches `onError`.
    void Init(std::function<void()> onResponse, OnText onError);
    void SetScore(int score, std::function<void(const BoardPlayer&)> onResponse, OnText onError);
    void AddScore(int scoreToAdd, std::function<void(const BoardPlayer&)> onResponse, OnText onError);
    void GetLeaderboard(std::function<void(const std::shared_ptr<LeaderboardContainer>&)> onResponse, OnText onError);
    int64_t GetNextUnixSeconds() const { return nextUnixSeconds; }
    /// A copy of the own entry, or nothing before Init has finished.
    std::optional<BoardPlayer> GetBoardPlayer();

    /// The list with the own entry in it, or as it was when the own score does not reach its last entry.
    static std::optional<BoardList> UpdatePlayer(const std::shared_ptr<BoardPlayer>& target,
                                                 const std::optional<BoardList>& list);
    /// Highest score first; equal scores keep their order.
    static std::optional<BoardList> SortLeaderboard(const std::optional<BoardList>& list);

private:
    void InitPlayer(std::function<void()> onResponse, OnText onError);
    void InitLeaderboardCache(std::function<void()> onResponse, OnText onError);
    void RequestLeaderboardContainer(LeaderboardContainerCache::OnData onData, OnText onError);
    void RenewPlayerData();
    void SortLeaderboardContainer(const std::shared_ptr<LeaderboardContainer>& container,
                                  const std::function<void(const std::shared_ptr<LeaderboardContainer>&)>& onResponse);
    void TakeNext(const LeaderboardContainer& container);

    LeaderboardOps _leaderboardOps;
    std::unique_ptr<LeaderboardContainerCache> _leaderboardContainerCache;
    int leaderboardId = 0;
    std::shared_ptr<BoardPlayer> boardPlayer;
    bool _isInitializeRequested = false;
    int64_t nextUnixSeconds = 0;
    /// Watched by the requests' callbacks, which skip their work once it is gone.
    std::shared_ptr<int> _life = std::make_shared<int>();
};

}  // namespace vintral
