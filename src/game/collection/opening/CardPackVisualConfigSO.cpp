/*
 * Finds the three pictures of a pack by its id, so `pack1` gives `packs/pack1_cover` and its front
 * and back; without a cover picture there is no theme.
 */
#include "game/collection/opening/CardPackVisualConfigSO.h"

namespace vintral::CollectionSystem::CardPackVisualConfigSO {

std::optional<CardPackDefinition> GetTheme(std::string_view packId) {
    using engine::Sprite;
    const std::string stem = "packs/" + std::string(packId);
    if (!Sprite::Exists(stem + "_cover")) return std::nullopt;
    return CardPackDefinition{Sprite::Named(stem + "_cover"), Sprite::Named(stem + "_front"),
                              Sprite::Named(stem + "_back")};
}

}  // namespace vintral::CollectionSystem::CardPackVisualConfigSO
