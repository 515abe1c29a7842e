/*
 * Keeps the avatars as a list of emoji sprites, where the index is the id that the players'
 * profiles save.
 */
#include "game/menus/catalogues/AvatarManager.h"

namespace vintral {

AvatarManager::AvatarManager() {
    // The twenty faces take the ids 0 to 19. Reordering them would change the picture of players
    // who have already chosen one.
    for (const char* face : {"🐱", "🐶", "🐰", "🦊", "🐻",    "🐼", "🐨", "🐯",    "🦁", "🐮",
                             "🐷", "🐸", "🐵", "🐥",    "🦉", "🐧", "🐹", "🦄", "🐑",    "🦔"}) {
        avatarSprites.push_back(Sprite::Emoji(face));
    }
}

Sprite AvatarManager::GetAvatarSprite(int id) const {
    return HasIndex(avatarSprites, id) ? avatarSprites[id] : Sprite();
}

std::vector<std::pair<int, Sprite>> AvatarManager::GetAllAvatars() const {
    std::vector<std::pair<int, Sprite>> avatars;
    avatars.reserve(avatarSprites.size());
    // The count is read before the pair is added, so the ids run 0, 1, 2 and so on, matching
    // GetAvatarSprite.
    for (const Sprite& sprite : avatarSprites) avatars.emplace_back(Count(avatars), sprite);
    return avatars;
}

}  // namespace vintral
