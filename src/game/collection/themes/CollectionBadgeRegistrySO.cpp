/*
 * Holds the fixed list of badges that ship with the game and finds them by id. Each entry is made
 * from a theme and a rank, which give both its id and its picture names, and carries a function
 * that builds the turnable preview on demand. Lookups of an unknown id give null or an empty
 * sprite.
 */
#include "game/collection/themes/CollectionBadgeRegistrySO.h"

#include "game/collection/records/RecordLists.h"
#include "game/kit/Kit.h"

namespace vintral::CollectionSystem {
namespace {

using BadgeEntry = CollectionBadgeRegistrySO::BadgeEntry;

constexpr float PreviewSize = 420;
constexpr int EdgeLayers = 6;
constexpr float LayerDepth = 4;

/// Dark copies of the picture, stacked in depth behind it, show as an edge when it turns.
Ref<Node> BuildPreview(Node& parent, Sprite sprite) {
    const kit::Widget preview = kit::Box(parent, Vec2(PreviewSize)).Named("badgePreview");
    // Counts down from the rearmost copy, at depth 24, to the front picture at depth 0, the only
    // one that keeps its own colours.
    for (int layer = EdgeLayers; layer >= 0; --layer) {
        const kit::Widget picture = kit::Icon(preview, sprite, PreviewSize);
        picture->SetLocalPosition({0, 0, LayerDepth * static_cast<float>(layer)});
        if (layer > 0) picture.Colored(kit::FadedInk);
    }
    return preview;
}

// Theme "voyage" and rank "gold" give the id "voyage_gold" and the picture "badges/voyage_gold".
// The header depends on the theme alone, so both ranks share it.
BadgeEntry Badge(const std::string& themeId, const std::string& rank, std::string name) {
    const Sprite sprite = Sprite::Named(fmt::format("badges/{}_{}", themeId, rank));
    return {.badgeId = fmt::format("{}_{}", themeId, rank),
            .badgeName = std::move(name),
            .sprite = sprite,
            .lockedSprite = Sprite::Named("badges/locked"),
            .headerSprite = Sprite::Named(fmt::format("collection/{}/started", themeId)),
            .previewPrefab = [sprite](Node& parent) { return BuildPreview(parent, sprite); }};
}

}  // namespace

const CollectionBadgeRegistrySO& CollectionBadgeRegistrySO::Shipped() {
    // Built at the first call and shared by all later ones.
    static const CollectionBadgeRegistrySO shipped{{
        Badge("voyage", "silver", "Wanderer"),
        Badge("voyage", "gold", "Globetrotter"),
        Badge("country", "silver", "Green Thumb"),
        Badge("country", "gold", "Heart of the Valley"),
    }};
    return shipped;
}

const BadgeEntry* CollectionBadgeRegistrySO::Find(std::string_view badgeId) const {
    return FindBy(entries, &BadgeEntry::badgeId, badgeId);
}

Sprite CollectionBadgeRegistrySO::GetBadgeSprite(std::string_view badgeId) const {
    const BadgeEntry* entry = Find(badgeId);
    return entry ? entry->sprite : Sprite();
}

}  // namespace vintral::CollectionSystem
