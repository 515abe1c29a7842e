#pragma once

#include <string>
#include <vector>

#include "engine/render/paint/Sprite.h"

namespace vintral {

/// The badges that completing a card collection can earn.
struct CollectionBadgeRegistrySO {
    struct BadgeEntry {
        std::string badgeId;
        std::string badgeName;
        engine::Sprite sprite;
        engine::Sprite lockedSprite;
        engine::Sprite headerSprite;
    };

    static CollectionBadgeRegistrySO Shipped();

    /// Null, and no sprite, for an id that it lacks.
    const BadgeEntry* Find(std::string_view badgeId) const;
    engine::Sprite GetBadgeSprite(std::string_view badgeId) const;

    std::vector<BadgeEntry> entries;
};

using BadgeEntry = CollectionBadgeRegistrySO::BadgeEntry;

}  // namespace vintral
