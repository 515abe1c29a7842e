#pragma once

#include "game/collection/records/CollectionRewards.h"

namespace vintral::CollectionSystem {

inline constexpr int MaxCardStars = 5;

struct AlbumDefinition {
    int albumNumber = 0;
    /// Empty: the theme's.
    std::string name;
    /// Above 0 it is a special album, which joins the collection in that completion round.
    int unlocksAtRound = 0;

    JSON_MEMBERS(albumNumber, name, unlocksAtRound)
    void Clamp();
};

struct CardDefinition {
    /// "AACC": the album's number and the card's. Nothing else ties a card to its album.
    std::string id;
    int star = 0;
    /// The card's copies in the draw pool of each round. The last weight holds for all later rounds.
    std::vector<int> weights;
    /// Empty: the theme's.
    std::string name;

    JSON_MEMBERS(id, star, weights, name)
    void Clamp();
};

/// One set of albums and cards, with its prizes and the window in which it first runs.
struct SeasonDefinition {
    static constexpr int MaxStarChests = 3;

    int seasonId = 0;
    std::string themeId;
    /// Empty: the theme's.
    std::string displayName;
    std::string startTime;
    std::string endTime;
    std::vector<AlbumDefinition> albums;
    std::vector<CardDefinition> cards;
    CollectionRewardsDefinition rewards;
    /// Cheapest first. A chest's id is its place here.
    std::vector<StarChestDefinition> starChests;

    JSON_MEMBERS(seasonId, themeId, displayName, startTime, endTime, albums, cards, rewards, starChests)
    void Clamp();

    const AlbumDefinition* FindAlbum(int albumNumber) const;
    const CardDefinition* FindCard(std::string_view cardId) const;
};

}  // namespace vintral::CollectionSystem
