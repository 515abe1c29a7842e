#pragma once

#include <optional>

#include "engine/render/paint/Sprite.h"

/// The pictures of the packs that can be torn open.
namespace vintral::CollectionSystem::CardPackVisualConfigSO {

/// Three layers of one rectangle: the cards lie between the back and the front, and the cover is torn off.
struct CardPackDefinition {
    engine::Sprite packCoverSprite;
    engine::Sprite packFrontSprite;
    engine::Sprite packBackSprite;
};

std::optional<CardPackDefinition> GetTheme(std::string_view packId);

}  // namespace vintral::CollectionSystem::CardPackVisualConfigSO
