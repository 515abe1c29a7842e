#pragma once

#include <vector>

#include "engine/render/paint/Sprite.h"

namespace vintral::CollectionSystem {

/// One card out of a pack. The draw sets `cardId`, `isNew` and `starValue`; the view model adds its looks.
struct DrawnCard {
    std::string cardId;
    std::string cardName;
    bool isNew = false;
    bool isSpecialAlbum = false;
    int starValue = 0;
    engine::Sprite cardSprite;
    engine::Sprite cardIconBackgroundSprite;
    engine::Sprite cardNameBackgroundSprite;
};

/// What opening one pack did.
struct PackOpenResult {
    static PackOpenResult Empty() { return {}; }

    std::vector<DrawnCard> drawnCards;
    std::vector<int> newlyCompletedAlbumNumbers;
    bool collectionJustCompleted = false;
    /// The round in which the pack was opened.
    int completionRoundAtCompletion = 0;
    bool earlyCompleteGranted = false;
    std::string newlyGrantedBadgeId;
};

}  // namespace vintral::CollectionSystem
