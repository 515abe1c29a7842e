#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/social/StoredRecord.h"
#include "game/social/tournament/TournamentRecords.h"

namespace vintral {

/// What the tournament client keeps on the device: the last good reply of each list and each run's board, to answer
/// from without a network, and each run's scores that the backend has not confirmed, to send again.
class TournamentDataStore {
public:
    static constexpr std::string_view TournamentResponseDataStoreKey = "TournamentResponseStoreKey";
    static constexpr std::string_view MyTournamentsResponseDataStoreKey = "MyTournamentsResponseKey";
    static constexpr std::string_view MyTournamentResultsDataStoreKey = "MyTournamentResultsResponseKey";
    static constexpr std::string_view TournamentBoardResponseStoreKey = "TournamentBoardResponseKey";
    static constexpr std::string_view OfflineScoresKeyPrefix = "OfflineScores_Tournament_";
    static constexpr std::string_view OfflineScoresKeyIndex = "OfflineScores_KeyIndex";

    struct OfflineScore {
        int Score = 0;
        /// Unix seconds of the device when the score was queued.
        int64_t Timestamp = 0;
        JSON_MEMBERS(Score, Timestamp)
    };

    static TournamentDataStore& Instance();

    template <class T>
    static std::optional<T> Load(std::string_view key);
    template <class T>
    static void Save(std::string_view key, const T& data);

    void SetTournaments(const TournamentsResponse& response) { Save(TournamentResponseDataStoreKey, response); }
    std::optional<TournamentsResponse> GetTournaments() {
        return Load<TournamentsResponse>(TournamentResponseDataStoreKey);
    }
    void SetMyTournamentsResponse(const MyTournamentsResponse& response) {
        Save(MyTournamentsResponseDataStoreKey, response);
    }
    std::optional<MyTournamentsResponse> GetMyTournamentsResponse() {
        return Load<MyTournamentsResponse>(MyTournamentsResponseDataStoreKey);
    }
    void SetMyTournamentResults(const MyTournamentResultsResponse& data) {
        Save(MyTournamentResultsDataStoreKey, data);
    }
    std::optional<MyTournamentResultsResponse> GetMyTournamentResults() {
        return Load<MyTournamentResultsResponse>(MyTournamentResultsDataStoreKey);
    }
    static std::string PrepareBoardPrefKey(int tournamentId, int scheduleId);
    void SetTournamentBoardResponse(int tournamentId, int scheduleId, const TournamentBoardResponse& board) {
        Save(PrepareBoardPrefKey(tournamentId, scheduleId), board);
    }
    std::optional<TournamentBoardResponse> GetTournamentBoardResponse(int tournamentId, int scheduleId) {
        return Load<TournamentBoardResponse>(PrepareBoardPrefKey(tournamentId, scheduleId));
    }

    /// The run's queue key, which is registered in the index each time it is built.
    std::string GetOfflineScoresKey(int tournamentId, int scheduleId);
    std::string GetStorageKey(int tournamentId, int scheduleId) {
        return GetOfflineScoresKey(tournamentId, scheduleId);
    }
    /// Queues the score under a date of its own, `NextScoreDate`'s unless it was sent under one already.
    void SaveOfflineScore(int tournamentId, int scheduleId, int score, std::optional<int64_t> date = std::nullopt);
    /// The device's seconds, later than every date given before, in this run of the game or an earlier one, and every
    /// date in the run's queue: a score's identity, which the backend takes once. A date given or queued more than 30
    /// days ahead of the clock is of a clock once wrong, and is passed over.
    int64_t NextScoreDate(int tournamentId, int scheduleId);
    std::vector<OfflineScore> GetOfflineScores(int tournamentId, int scheduleId);
    void DeleteOfflineScores(int tournamentId, int scheduleId);
    /// The score queued under that date leaves the queue, which goes when it is empty.
    void DropOfflineScore(int tournamentId, int scheduleId, int64_t date);
    /// Every queued run, in the order first queued; a key that names no run is dropped on the way.
    std::vector<std::pair<int, int>> GetAllOfflineScoreTournaments();
    static bool ParseTournamentKey(const std::string& key, int& tournamentId, int& scheduleId);
    std::vector<std::string> GetAllKeysFromIndex();
    void CleanupAllOfflineScores();

private:
    void AddKeyToIndex(const std::string& key);
    void RemoveKeyFromIndex(const std::string& key);
    void SaveKeyIndex(const std::vector<std::string>& keys);
    static std::string LoadText(std::string_view key);
    static void SaveText(std::string_view key, const std::string& text);
};

template <class T>
std::optional<T> TournamentDataStore::Load(std::string_view key) {
    return StoredRecord::Read<T>(LoadText(key));
}

template <class T>
void TournamentDataStore::Save(std::string_view key, const T& data) {
    SaveText(key, engine::ToJson(data));
}

}  // namespace vintral
