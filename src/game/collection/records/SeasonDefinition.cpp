/*
 * Validates one season and looks up its albums and cards. Clamp repairs numbers, drops duplicate
 * albums and cards, trims the star chests and finally clears the early weights of cards in albums
 * that unlock later. Findings that cannot be repaired, such as a bad window or an empty theme,
 * only lead to a warning, so a season that has been clamped may still have times that do not
 * parse.
 */
#include "game/collection/records/SeasonDefinition.h"

#include <set>

#include "engine/core/Parse.h"
#include "game/Game.h"
#include "game/collection/records/CollectionSystemUtilities.h"
#include "game/collection/records/RecordLists.h"

namespace vintral::CollectionSystem {
namespace {

constexpr int CardIdLength = 4;

void Warn(const SeasonDefinition& season, std::string_view finding) {
    Log::Warning("[SeasonDefinition] seasonId={}: {}", season.seasonId, finding);
}

void CheckWindow(const SeasonDefinition& season) {
    const auto read = [&](std::string_view member, const std::string& text) {
        const std::optional<DateTime> time = CollectionSystemUtilities::TryParseIso(text);
        if (!time) Warn(season, fmt::format("invalid {} '{}' (expected ISO 8601 UTC with 'Z' suffix).", member, text));
        return time;
    };
    const std::optional<DateTime> start = read("startTime", season.startTime);
    const std::optional<DateTime> end = read("endTime", season.endTime);
    if (start && end && *start >= *end) Warn(season, "startTime must be earlier than endTime.");
}

void ClampCards(SeasonDefinition& season) {
    std::set<std::string> seen;
    KeepFromLast(season.cards, [&](CardDefinition& card, int) {
        card.Clamp();
        // Cards with an empty id are all kept, as they are not treated as duplicates of each
        // other; CardDefinition::Clamp has already warned of each.
        if (card.id.empty() || seen.insert(card.id).second) return true;
        Warn(season, fmt::format("duplicate card id '{}'; removing duplicate.", card.id));
        return false;
    });
}

void ClampChests(SeasonDefinition& season) {
    for (StarChestDefinition& chest : season.starChests) chest.Clamp();
    // Sorted before the cut below, so it is the dearest chests that go: of 30, 10, 40 and 20
    // stars, the chest for 40 is dropped.
    SortBy(season.starChests, [](const StarChestDefinition& chest) { return chest.requiredStars; });
    if (Count(season.starChests) <= SeasonDefinition::MaxStarChests) return;
    Warn(season, fmt::format("starChests count {} exceeds max {}; clamping highest requiredStars chests.",
                             Count(season.starChests), SeasonDefinition::MaxStarChests));
    season.starChests.resize(SeasonDefinition::MaxStarChests);
}

void ClampAlbums(SeasonDefinition& season) {
    std::set<int> seen;
    KeepFromLast(season.albums, [&](AlbumDefinition& album, int) {
        album.Clamp();
        if (seen.insert(album.albumNumber).second) return true;
        Warn(season, fmt::format("duplicate albumNumber '{}'; removing duplicate.", album.albumNumber));
        return false;
    });
}

// A card must not be drawn before its album joins. If album 7 unlocks at round 2, card "0703" with
// weights 5, 4, 3 ends up with 0, 0, 3.
void KeepLateAlbumsOutOfEarlyPools(SeasonDefinition& season) {
    for (const AlbumDefinition& album : season.albums) {
        const std::string albumId = CollectionSystemUtilities::AlbumId(album.albumNumber);
        for (CardDefinition& card : season.cards) {
            if (!card.id.starts_with(albumId)) continue;
            // The minimum keeps the fill within a list shorter than the unlock round. An album
            // with unlock round 0 changes nothing.
            std::fill_n(card.weights.begin(), std::min(album.unlocksAtRound, Count(card.weights)), 0);
        }
    }
}

}  // namespace

void AlbumDefinition::Clamp() {
    albumNumber = std::max(albumNumber, 1);
    unlocksAtRound = std::max(unlocksAtRound, 0);
}

void CardDefinition::Clamp() {
    // A malformed id is reported but kept as it is.
    if (Count(id) != CardIdLength || !ParseInt(id)) {
        Log::Warning("[CardDefinition] Invalid id '{}'; expected 4-digit \"AACC\" format.", id);
    }
    star = std::clamp(star, 1, MaxCardStars);
    for (int& weight : weights) weight = std::max(weight, 0);
}

void SeasonDefinition::Clamp() {
    // Comes first, so that the warnings that follow name the id the season will keep.
    seasonId = std::max(seasonId, 1);
    if (themeId.empty()) Warn(*this, "themeId is empty.");
    CheckWindow(*this);
    ClampCards(*this);
    rewards.Clamp();
    ClampChests(*this);
    ClampAlbums(*this);
    // Runs last, as it needs unlock rounds of at least 0 and a list without duplicates; an album
    // entry that was dropped must not clear any weights.
    KeepLateAlbumsOutOfEarlyPools(*this);
}

const AlbumDefinition* SeasonDefinition::FindAlbum(int albumNumber) const {
    return FindBy(albums, &AlbumDefinition::albumNumber, albumNumber);
}

const CardDefinition* SeasonDefinition::FindCard(std::string_view cardId) const {
    return FindBy(cards, &CardDefinition::id, cardId);
}

}  // namespace vintral::CollectionSystem
