/*
 * Sends the collection's analytics events through one helper, which reads the season and the
 * player's record at the moment of the call. The tracking functions add only what is particular to
 * their event, so a parameter that all events need belongs in Send.
 */
#include "game/collection/CollectionAnalyticsManager.h"

#include "game/collection/CollectionManager.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/save/PlayerData.h"

namespace vintral::CollectionSystem::CollectionAnalyticsManager {
namespace {

void Send(std::string_view eventName, const std::function<void(Params&)>& applyExtraParams = {}) {
    const Ref<CollectionManager> manager = CollectionManager::Instance();
    // The season is dereferenced below, so this has to come first. A missing manager drops the
    // event too.
    if (!manager || !manager->ActiveSeason()) return;
    const CollectionPlayerData& data = manager->PlayerDataSnapshot();
    Params parameters = Params::New()
                            .Set("season_id", manager->ActiveSeason()->seasonId)
                            .Set("lifetime_completion_count", data.lifetimeCompletionCount)
                            .Set("season_completion_count", data.currentCompletionRound)
                            .Set("unique_card_count", Count(data.ownedCards))
                            .Set("completed_album_count", manager->GetCompletedAlbumCount())
                            .Set("star_count", data.SpendableStars());
    // Calling an empty std::function throws, and the season events pass none.
    if (applyExtraParams) applyExtraParams(parameters);
    AnalyticsManager::Event(eventName, PlayerData::LevelNumber(), parameters);
}

}  // namespace

void TrackSeasonStarted() {
    Send("collection_season_started");
}

// Call it while the ending season is still the active one: afterwards the event would be dropped,
// or carry the next season's id.
void TrackSeasonEnded() {
    Send("collection_season_ended");
}

void TrackPackOpened(const std::string& packId, const std::vector<std::string>& drawnCardIds,
                     const std::string& source) {
    // The lambda holds references to the arguments, which works because Send runs it before
    // returning.
    Send("pack_opened", [&](Params& parameters) {
        parameters.Set("pack_id", packId)
            .Set("card_ids", ToJson(drawnCardIds))
            .Set("source", source.empty() ? "unknown" : source);
    });
}

void TrackAlbumCompleted(int albumNumber) {
    Send("album_completed", [&](Params& parameters) { parameters.Set("album_id", albumNumber); });
}

// The round comes from the caller, while season_completion_count is read from the record, so the
// two can differ once the round has advanced.
void TrackCollectionCompleted(int completionRound) {
    Send("collection_completed", [&](Params& parameters) { parameters.Set("completion_round", completionRound); });
}

void TrackStarChestOpened(int chestId) {
    Send("star_chest_open", [&](Params& parameters) { parameters.Set("chest_id", chestId); });
}

}  // namespace vintral::CollectionSystem::CollectionAnalyticsManager
