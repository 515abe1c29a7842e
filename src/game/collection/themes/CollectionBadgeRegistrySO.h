#pragma once

#include "engine/render/paint/Sprite.h"
#include "game/Game.h"

namespace vintral::CollectionSystem {

/// Builds a thing to look at in the middle of a UI node.
using PreviewPrefab = std::function<Ref<Node>(Node& parent)>;

/// The badges that completing a collection can earn.
struct CollectionBadgeRegistrySO {
    struct BadgeEntry {
        std::string badgeId;
        std::string badgeName;
        /// Square.
        Sprite sprite;
        Sprite lockedSprite;
        /// 820 by 520.
        Sprite headerSprite;
        /// The badge at 420 units, with a back and a thickness, so that it can be turned about y.
        PreviewPrefab previewPrefab;
    };

    /// Lives as long as the process, so pointers into it stay good.
    static const CollectionBadgeRegistrySO& Shipped();

    std::vector<BadgeEntry> entries;

    const BadgeEntry* Find(std::string_view badgeId) const;
    Sprite GetBadgeSprite(std::string_view badgeId) const;
};

struct BadgeData {
    const CollectionBadgeRegistrySO::BadgeEntry* Asset = nullptr;
    bool IsUnlocked = false;
};

}  // namespace vintral::CollectionSystem
