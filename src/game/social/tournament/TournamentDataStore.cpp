/*
 * Keeps tournament replies and unconfirmed scores as JSON texts in the engine's key-value store.
 * Scores are queued per run under a key built from its two ids, and a separate index lists those
 * keys, which is how queues are found again without knowing their ids. Building a queue key
 * through GetOfflineScoresKey registers it, and deleting a queue takes it out of the index as
 * well. Each score's date serves as its identity: NextScoreDate gives it out and DropOfflineScore
 * matches on it.
 */
#include "game/social/tournament/TournamentDataStore.h"

#include <algorithm>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/core/Parse.h"
#include "engine/core/Static.h"
#include "engine/core/Strings.h"
#include "engine/store/Store.h"
#include "services/publisher/OlvendLog.h"
#include "services/publisher/Utils.h"

namespace vintral {

using namespace engine;
using OlvendSDK::OlvendLog::Log;
using OlvendSDK::OlvendLog::LogError;

namespace {

Static<std::unique_ptr<TournamentDataStore>> store;
/// The last score's date that this run of the game gave.
Static<int64_t> lastScoreDate;
/// The last score's date given, kept over runs of the game: a clock turned back must not give a date again.
constexpr std::string_view LastScoreDateKey = "TournamentLastScoreDate";
/// A kept date further ahead of the clock than this is of a clock once wrong, and gives way.
constexpr int64_t LastScoreDateAheadLimit = 30 * 86400;

int64_t NowSeconds() {
    // The timestamp counts thousandths, and the fraction is cut off: 1700000000999 gives
    // 1700000000.
    return OlvendSDK::Utils::Timestamp() / 1000;
}

}  // namespace

TournamentDataStore& TournamentDataStore::Instance() {
    if (!*store) *store = std::make_unique<TournamentDataStore>();
    return **store;
}

std::string TournamentDataStore::LoadText(std::string_view key) {
    return Store::GetString(key);
}

void TournamentDataStore::SaveText(std::string_view key, const std::string& text) {
    Store::SetString(key, text);
}

std::string TournamentDataStore::PrepareBoardPrefKey(int tournamentId, int scheduleId) {
    // Tournament 12 at schedule 3 ends in -12-3, so each schedule of a tournament keeps a board of
    // its own.
    return fmt::format("{}-{}-{}", TournamentBoardResponseStoreKey, tournamentId, scheduleId);
}

std::string TournamentDataStore::GetOfflineScoresKey(int tournamentId, int scheduleId) {
    std::string key = fmt::format("{}{}_{}", OfflineScoresKeyPrefix, tournamentId, scheduleId);
    // Registered before anyone can write under the key, so no queue is saved that the index does
    // not list. Reading a queue through this key registers it too, even when it holds nothing.
    AddKeyToIndex(key);
    return key;
}

void TournamentDataStore::SaveOfflineScore(int tournamentId, int scheduleId, int score, std::optional<int64_t> date) {
    // A score that was already sent keeps its date, so that sending it again is still the same
    // score; a new date would make it a second one.
    const int64_t timestamp = date ? *date : NextScoreDate(tournamentId, scheduleId);
    std::vector<OfflineScore> scores = GetOfflineScores(tournamentId, scheduleId);
    scores.push_back({.Score = score, .Timestamp = timestamp});
    Save(GetOfflineScoresKey(tournamentId, scheduleId), scores);
}

int64_t TournamentDataStore::NextScoreDate(int tournamentId, int scheduleId) {
    const int64_t now = NowSeconds();
    // Two scores within one second still differ: with the clock at 1000 and the last date at 1000,
    // this starts from 1001.
    int64_t date = std::max(now, *lastScoreDate + 1);
    // A date far ahead of now cannot be met again, and is passed over rather than counted on from.
    const auto after = [&](int64_t given) {
        // With now at 1000 and date at 1001, a given 1005 moves date to 1006, while one more than
        // 2592000 seconds ahead is skipped. The test against date comes first, so only a date not
        // before now is subtracted from.
        if (given >= date && given - now <= LastScoreDateAheadLimit) date = given + 1;
    };
    if (const std::optional<int64_t> kept = ParseLong(LoadText(LastScoreDateKey))) after(*kept);
    // Read without registering the key: a score that is answered leaves no queue behind.
    const std::string key = fmt::format("{}{}_{}", OfflineScoresKeyPrefix, tournamentId, scheduleId);
    // One pass is enough whatever the queue's order, as date only grows and ends above each queued
    // date that was not skipped.
    for (const OfflineScore& queued : Load<std::vector<OfflineScore>>(key).value_or(std::vector<OfflineScore>())) {
        after(queued.Timestamp);
    }
    *lastScoreDate = date;
    // Both copies are set before the date is handed out, so the next call counts on from it even
    // if this score is never queued.
    SaveText(LastScoreDateKey, std::to_string(date));
    return date;
}

std::vector<TournamentDataStore::OfflineScore> TournamentDataStore::GetOfflineScores(int tournamentId, int scheduleId) {
    // A text that cannot be read counts as an empty queue.
    return Load<std::vector<OfflineScore>>(GetOfflineScoresKey(tournamentId, scheduleId))
        .value_or(std::vector<OfflineScore>());
}

void TournamentDataStore::DeleteOfflineScores(int tournamentId, int scheduleId) {
    const std::string key = GetOfflineScoresKey(tournamentId, scheduleId);
    Store::Delete(key);
    // Has to follow GetOfflineScoresKey, which may itself have just added the key to the index.
    RemoveKeyFromIndex(key);
    Store::Flush();
}

void TournamentDataStore::DropOfflineScore(int tournamentId, int scheduleId, int64_t date) {
    std::vector<OfflineScore> scores = GetOfflineScores(tournamentId, scheduleId);
    if (std::erase_if(scores, [date](const OfflineScore& queued) { return queued.Timestamp == date; }) == 0) return;
    // An emptied queue is deleted and not saved as an empty list, or the index would go on naming
    // a run with nothing to send.
    if (scores.empty()) return DeleteOfflineScores(tournamentId, scheduleId);
    Save(GetOfflineScoresKey(tournamentId, scheduleId), scores);
}

std::vector<std::pair<int, int>> TournamentDataStore::GetAllOfflineScoreTournaments() {
    std::vector<std::pair<int, int>> runs;
    // The loop walks a copy of the index, so removing a key on the way does not disturb it.
    for (const std::string& key : GetAllKeysFromIndex()) {
        int tournamentId = 0;
        int scheduleId = 0;
        if (ParseTournamentKey(key, tournamentId, scheduleId)) {
            runs.emplace_back(tournamentId, scheduleId);
        } else {
            Store::Delete(key);
            RemoveKeyFromIndex(key);
        }
    }
    return runs;
}

// The prefix followed by 12_3 is cut to 12_3 and split into 12 and 3. Any other number of parts
// fails without a log, while two parts that are not both whole numbers are logged.
bool TournamentDataStore::ParseTournamentKey(const std::string& key, int& tournamentId, int& scheduleId) {
    std::string rest = key;
    for (size_t at = rest.find(OfflineScoresKeyPrefix); at != std::string::npos;
         at = rest.find(OfflineScoresKeyPrefix)) {
        rest.erase(at, OfflineScoresKeyPrefix.size());
    }
    const std::vector<std::string> parts = Split(rest, '_');
    if (parts.size() != 2) return false;
    const std::optional<int> tournament = ParseInt(parts[0]);
    const std::optional<int> schedule = ParseInt(parts[1]);
    if (!tournament || !schedule) {
        LogError("TOURNAMENT", fmt::format("Failed to parse tournament key: {} + not a whole number", key));
        return false;
    }
    // Written only when both parts have parsed, so a failed call leaves the caller's numbers as
    // they were.
    tournamentId = *tournament;
    scheduleId = *schedule;
    return true;
}

std::vector<std::string> TournamentDataStore::GetAllKeysFromIndex() {
    try {
        return FromJson<std::vector<std::string>>(LoadText(OfflineScoresKeyIndex)).value_or(std::vector<std::string>());
    } catch (const std::exception&) {
        return {};
    }
}

void TournamentDataStore::AddKeyToIndex(const std::string& key) {
    std::vector<std::string> keys = GetAllKeysFromIndex();
    // Keeps each key listed once, at its first place, which is why RemoveKeyFromIndex need erase
    // only one entry. A known key costs no write.
    if (std::ranges::find(keys, key) != keys.end()) return;
    keys.push_back(key);
    SaveKeyIndex(keys);
}

void TournamentDataStore::RemoveKeyFromIndex(const std::string& key) {
    std::vector<std::string> keys = GetAllKeysFromIndex();
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end()) return;
    keys.erase(found);
    SaveKeyIndex(keys);
}

void TournamentDataStore::SaveKeyIndex(const std::vector<std::string>& keys) {
    Save(OfflineScoresKeyIndex, keys);
    // The walks over all queues rely on the index, so a change to it is flushed at once.
    Store::Flush();
}

// The last score's date is left in place, so scores given after a cleanup still get dates not used
// before.
void TournamentDataStore::CleanupAllOfflineScores() {
    for (const std::string& key : GetAllKeysFromIndex()) {
        if (!key.starts_with(OfflineScoresKeyPrefix)) continue;
        Store::Delete(key);
        RemoveKeyFromIndex(key);
    }
    Store::Flush();
    Log("TOURNAMENT", "Cleaned up all offline tournament scores");
}

}  // namespace vintral
