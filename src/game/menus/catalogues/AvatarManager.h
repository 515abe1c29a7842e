#pragma once

#include "engine/render/paint/Sprite.h"
#include "game/foundation/Singleton.h"

namespace vintral {

/// The players' pictures. An avatar's id is its place in the list, so add new ones at the end.
class AvatarManager final : public Singleton<AvatarManager> {
public:
    AvatarManager();

    /// No sprite for an id that it lacks.
    Sprite GetAvatarSprite(int id) const;
    std::vector<std::pair<int, Sprite>> GetAllAvatars() const;

private:
    std::vector<Sprite> avatarSprites;
};

}  // namespace vintral
