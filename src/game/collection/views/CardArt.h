#pragma once

#include "game/kit/Widget.h"

/// How a card looks, in an album and out of a pack alike.
namespace vintral::CollectionSystem::CardArt {

inline constexpr Vec2 Size{284, 400};

bool IsGold(bool isSpecialAlbum, int starValue);
Sprite ResolveFrameSprite(bool isSpecialAlbum, int starValue);
Sprite ResolveBackFaceSprite(bool isSpecialAlbum, int starValue);
Sprite ResolveStarSprite(int starValue, bool isCollected);

/// Parts "background", "picture", "header", "name", "frame", "stars" and "newTag".
kit::Widget Face(NodeArg parent);
/// The stitched outline of a missing card. Parts "name" and "stars".
kit::Widget MissingFace(NodeArg parent);
/// A soft shade round a card's or an album's picture, which keeps a pale one clear of a light ground behind it.
kit::Widget Shaded(kit::Widget picture);
/// For a frame or a back, whose lip hangs below the card.
kit::Widget Sheet(NodeArg parent, std::string name);

}  // namespace vintral::CollectionSystem::CardArt
