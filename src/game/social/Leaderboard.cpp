/*
 * Keeps one leaderboard for the player: the player's own entry, a cached copy of the global and
 * local lists, and the time of the next start. Init must come first; it loads the own entry and
 * then the first board, and only then are GetBoardPlayer and the cache ready for use. Score
 * changes are made on the own entry and sent to the backend. GetLeaderboard takes the cached
 * board, merges the own entry into both lists, sorts them and hands them over.
 */
#include "game/social/Leaderboard.h"

#include <algorithm>

#include "engine/core/Saturating.h"
#include "services/publisher/OlvendLog.h"
#include "services/publisher/RemoteConfig.h"

namespace vintral {

using namespace engine;
using OlvendSDK::GenericNetworkManager;
using OlvendSDK::GenericResponse;
using OlvendSDK::OlvendLog::Log;
using OlvendSDK::OlvendLog::LogError;

namespace {

constexpr std::string_view Tag = "Leaderboard";
constexpr int DefaultCachingSeconds = 30;

/// A callback that runs `work` only while the board that made it lives.
template <class... Args, class Work>
std::function<void(Args...)> WhileAlive(const std::shared_ptr<int>& life, Work work) {
    // The work may use the board through a captured `this`, so the token is tested before it runs.
    // Once the board is gone the reply is dropped, and the caller hears neither success nor
    // failure.
    return [life = std::weak_ptr<int>(life), work = std::move(work)](Args... args) {
        if (life.lock()) work(std::forward<Args>(args)...);
    };
}

void Report(const GenericResponseOps::OnText& onError, const std::string& message) {
    LogError(Tag, message);
    if (onError) onError(message);
}

}  // namespace

Routine LeaderboardOps::GetScore(int id, OnReply<BoardPlayer> onResponse, OnText onError) const {
    return GenericNetworkManager<BoardPlayer>().PostWithResponseSocial(
        Paths().UserEp, PrepareBodyJson(LeaderboardRequest(id)), std::move(onResponse), std::move(onError), 0);
}

Routine LeaderboardOps::GetLeaderboard(int id, OnReply<LeaderboardContainer> onResponse, OnText onError) const {
    return GenericNetworkManager<LeaderboardContainer>().PostWithResponseSocial(
        Paths().BoardEp, PrepareBodyJson(LeaderboardRequest(id)), std::move(onResponse), std::move(onError), 0);
}

Routine LeaderboardOps::UpdateScore(const BoardPlayer& boardPlayer, int id, const std::string& operation, int score,
                                    OnReply<BoardPlayer> onResponse, OnText onError) const {
    // The score is set apart from the entry because its meaning follows the operation: the whole
    // score for "set", the step for "incr". The id is used both in the request and in the path.
    LeaderboardPlayerRequest request(id, boardPlayer, operation);
    request.score = score;
    return GenericNetworkManager<BoardPlayer>().PostWithResponseSocial(
        FillPath(Paths().PlayerScoreEp, "{id}", std::to_string(id)), PrepareBodyJson(request), std::move(onResponse),
        std::move(onError), 0);
}

void Leaderboard::Init(std::function<void()> onResponse, OnText onError) {
    // The flag goes up when the first board arrives, not when Init is called, so an Init that
    // failed can be repeated.
    if (_isInitializeRequested) {
        LogError(Tag, "Multiple init requested");
        return;
    }
    // The own entry must come first: merging it into the lists and GetBoardPlayer both need it.
    InitPlayer([this, onResponse, onError] { InitLeaderboardCache(onResponse, onError); }, onError);
}

void Leaderboard::InitPlayer(std::function<void()> onResponse, OnText onError) {
    auto answered = WhileAlive<const GenericResponse<BoardPlayer>&>(
        _life, [this, onResponse, onError](const GenericResponse<BoardPlayer>& reply) {
            // The inner lambda may capture by reference because HandleResponse calls it before
            // returning. A 201 arrives here as an empty entry.
            HandleResponse<BoardPlayer>(
                &reply,
                [&](std::optional<BoardPlayer> entry) {
                    // Without a record the own entry starts from the player's own, at no score.
                    if (!entry) {
                        entry.emplace();
                        entry->FillBaseData(Social::Instance().GetPlayer());
                    }
                    // The entry is held by a shared pointer because UpdatePlayer puts this same
                    // object into the lists; a later change of score then shows there as well.
                    boardPlayer = std::make_shared<BoardPlayer>(entry->Clone());
                    if (onResponse) onResponse();
                },
                onError);
        });
    auto failed = WhileAlive<const std::string&>(_life, [onError](const std::string& error) {
        if (onError) onError(error);
    });
    // `failed` is given twice: to the request, and to Start for the case that there is no core
    // object to run it.
    Start(_leaderboardOps.GetScore(leaderboardId, std::move(answered), failed), failed);
}

void Leaderboard::InitLeaderboardCache(std::function<void()> onResponse, OnText onError) {
    const int interval =
        OlvendSDK::RemoteConfig::GetInstance().GetInt("social_lb_caching_interval_seconds", DefaultCachingSeconds);
    _leaderboardContainerCache = LeaderboardContainerCache::CreateInstance(
        [this](LeaderboardContainerCache::OnData onData, OnText failure) {
            RequestLeaderboardContainer(std::move(onData), std::move(failure));
        },
        interval);
    // This first call fills the cache, and Init succeeds or fails with it.
    _leaderboardContainerCache->GetData(
        [this, onResponse](const std::optional<std::shared_ptr<LeaderboardContainer>>& container) {
            Log(Tag, "Global Leaderboard cached");
            if (container && *container) TakeNext(**container);
            _isInitializeRequested = true;
            if (onResponse) onResponse();
        },
        [onError](const std::string& error) {
            LogError(Tag, error);
            LogError("LeaderboardCache", error);
            // The caller waits for one of its callbacks, so a failed first board is told too.
            if (onError) onError(error);
        });
}

void Leaderboard::RequestLeaderboardContainer(LeaderboardContainerCache::OnData onData, OnText onError) {
    auto answered = WhileAlive<const GenericResponse<LeaderboardContainer>&>(
        _life, [onData, onError](const GenericResponse<LeaderboardContainer>& reply) {
            HandleResponse<LeaderboardContainer>(
                &reply,
                [&](std::optional<LeaderboardContainer> container) {
                    // A reply without a record becomes an empty board rather than a failure. With
                    // the two lines below, every board handed on has both lists, which
                    // SortLeaderboardContainer relies on when it dereferences them unchecked.
                    auto shared = std::make_shared<LeaderboardContainer>(container.value_or(LeaderboardContainer()));
                    // A board without one of its lists is shown with that list empty.
                    if (!shared->global) shared->global = std::make_shared<LeaderboardRecords>();
                    if (!shared->local) shared->local = std::make_shared<LeaderboardRecords>();
                    if (onData) onData(shared);
                },
                onError);
        });
    auto failed = WhileAlive<const std::string&>(_life, [onError](const std::string& error) {
        if (onError) onError(error);
    });
    Start(_leaderboardOps.GetLeaderboard(leaderboardId, std::move(answered), failed), failed);
}

void Leaderboard::SetScore(int score, std::function<void(const BoardPlayer&)> onResponse, OnText onError) {
    if (!boardPlayer) return Report(onError, "Board player not initialized!");
    // A `next` other than 0 in the last board taken means that play has yet to open, so no score
    // is set.
    if (nextUnixSeconds != 0) return Report(onError, "Can not set score to scheduled tournament!");
    // The own entry changes before the request goes out and keeps the new score if the request
    // fails.
    boardPlayer->score = score;
    auto answered = WhileAlive<const GenericResponse<BoardPlayer>&>(
        _life, [this, onResponse, onError](const GenericResponse<BoardPlayer>& reply) {
            HandleResponse<BoardPlayer>(
                &reply,
                [&](const std::optional<BoardPlayer>&) {
                    // The caller gets a copy of the own entry; the reply's record is not read.
                    if (onResponse) onResponse(boardPlayer->Clone());
                },
                onError);
        });
    auto failed = WhileAlive<const std::string&>(_life, [onError](const std::string& error) {
        if (onError) onError(error);
    });
    Start(_leaderboardOps.UpdateScore(*boardPlayer, leaderboardId, "set", score, std::move(answered), failed), failed);
}

void Leaderboard::AddScore(int scoreToAdd, std::function<void(const BoardPlayer&)> onResponse, OnText onError) {
    if (!boardPlayer) return Report(onError, "Board player not initialized!");
    // The sum is held at the type's limit instead of overflowing. From 100, adding 20 makes the
    // own entry 120, while the request below carries only the 20.
    boardPlayer->score = engine::SaturatingAdd(boardPlayer->score, scoreToAdd);
    auto answered = WhileAlive<const GenericResponse<BoardPlayer>&>(
        _life, [this, onResponse, onError](const GenericResponse<BoardPlayer>& reply) {
            HandleResponse<BoardPlayer>(
                &reply,
                [&](const std::optional<BoardPlayer>& entry) {
                    if (onResponse) onResponse(boardPlayer->Clone());
                    // Without a record the local increment stands.
                    if (entry) boardPlayer->score = entry->score;
                },
                onError);
        });
    auto failed = WhileAlive<const std::string&>(_life, [onError](const std::string& error) {
        if (onError) onError(error);
    });
    Start(_leaderboardOps.UpdateScore(*boardPlayer, leaderboardId, "incr", scoreToAdd, std::move(answered), failed),
          failed);
}

void Leaderboard::GetLeaderboard(std::function<void(const std::shared_ptr<LeaderboardContainer>&)> onResponse,
                                 OnText onError) {
    // The cache is made during Init, once the own entry has arrived.
    if (!_leaderboardContainerCache) return Report(onError, "Leaderboard caching system is not initialized.");
    _leaderboardContainerCache->GetData(
        [this, onResponse](const std::optional<std::shared_ptr<LeaderboardContainer>>& container) {
            if (!container || !*container) return;
            TakeNext(**container);
            // The merge runs on each call, also for a board served from the cache, so a score
            // changed since the board was fetched is placed anew.
            SortLeaderboardContainer(*container, onResponse);
        },
        onError);
}

std::optional<BoardPlayer> Leaderboard::GetBoardPlayer() {
    if (!_isInitializeRequested) {
        LogError(Tag, "Leaderboard not initialized!");
        return std::nullopt;
    }
    RenewPlayerData();
    // Init sets `boardPlayer` before it raises the flag, so the test above also covers this
    // dereference. The copy keeps callers from changing the live entry.
    return boardPlayer->Clone();
}

void Leaderboard::TakeNext(const LeaderboardContainer& container) {
    // Only the global list's time is read; without that list it is 0, which lets SetScore through.
    nextUnixSeconds = container.global ? container.global->next : 0;
}

void Leaderboard::RenewPlayerData() {
    if (!_isInitializeRequested || !boardPlayer) {
        LogError(Tag, "Leaderboard not initialized!");
        return;
    }
    // The player's details may have changed since the entry was loaded, so they are copied afresh
    // before the entry is shown.
    boardPlayer->FillBaseData(Social::Instance().GetPlayer());
}

void Leaderboard::SortLeaderboardContainer(
    const std::shared_ptr<LeaderboardContainer>& container,
    const std::function<void(const std::shared_ptr<LeaderboardContainer>&)>& onResponse) {
    if (!boardPlayer) {
        LogError(Tag, "Board player is not initialized before sorting the leaderboard.");
        return;
    }
    RenewPlayerData();
    for (const std::shared_ptr<LeaderboardRecords>& records : {container->global, container->local}) {
        // The lists are replaced inside the shared container, so the cached board itself keeps the
        // result. The outer sort is needed although UpdatePlayer sorts too, because its early
        // returns leave the order as it came.
        records->records = SortLeaderboard(UpdatePlayer(boardPlayer, records->GetRecords()));
    }
    if (onResponse) onResponse(container);
}

std::optional<BoardList> Leaderboard::UpdatePlayer(const std::shared_ptr<BoardPlayer>& target,
                                                   const std::optional<BoardList>& list) {
    if (!list) {
        LogError(Tag, "Update Player operation failed. Target list is null");
        return std::nullopt;
    }
    BoardList entries;
    // An entry that came as null is no player.
    std::ranges::copy_if(*list, std::back_inserter(entries), [](const auto& entry) { return entry != nullptr; });
    // On an empty board the player stands alone.
    if (entries.empty()) return BoardList{target};
    // The list is taken to run from the highest score down, so its last entry is the lowest. With
    // 90, 70 and 50 listed, a player at 40 leaves the list as it came, while one at 50 goes on to
    // the search below.
    if (target->score < entries.back()->score) return entries;
    const auto own =
        std::ranges::find_if(entries, [&](const auto& entry) { return entry->socialId == target->socialId; });
    // The live entry takes the place of the listed one with the same id, so the player does not
    // appear twice. In 90, 70, 50, where 70 is the player's and the own score is now 95, the
    // result is 95, 90, 50.
    if (own != entries.end()) *own = target;
    return SortLeaderboard(entries);
}

std::optional<BoardList> Leaderboard::SortLeaderboard(const std::optional<BoardList>& list) {
    if (!list) return std::nullopt;
    BoardList sorted;
    // Nulls are left out first because the comparison below dereferences both entries. The
    // pointers are copied, so the list passed in keeps its order.
    std::ranges::copy_if(*list, std::back_inserter(sorted), [](const auto& entry) { return entry != nullptr; });
    // Highest first; equal scores keep the order they came in, so ties do not change places from
    // one sorting to the next.
    std::ranges::stable_sort(sorted, [](const auto& a, const auto& b) { return a->score > b->score; });
    return sorted;
}

}  // namespace vintral
