#pragma once

#include "engine/render/paint/Sprite.h"
#include "engine/scene/Routine.h"
#include "game/Game.h"

namespace vintral {

class AvatarFrameComponent;
struct FrameAsset;

/// One player of the race on its screens: a picture in a frame, perhaps with a badge, and whether it is the player.
class SkyRaceAvatarIcon final : public Component {
public:
    static Ref<SkyRaceAvatarIcon> Build(Node& parent, float size);

    bool IsSelf() const { return _isSelf; }
    /// A missing frame shows the default one; a missing badge hides the badge.
    void Setup(Sprite avatarSprite, const FrameAsset* frameAsset, Sprite badgeSprite, bool isSelf);
    /// The player's own picture, and badge, from the profile, in that frame.
    void SetupSelf(int frameId, bool withBadge = true);
    /// An opponent: that picture, that frame, no badge.
    void SetupOther(int avatarId, int frameId);

    /// Jumps away down to the right while it shrinks to nothing, then stands again at `place`: the player falling out
    /// of the race, on the race's warnings.
    Routine FallOffAndBack(Vec3 place, Vec3 scale, float dx, float power, float seconds);

    /// How many pictures the catalogue has; 0 without one.
    static int AvatarCount();

    Ref<AvatarFrameComponent> avatarFrameComponent;

private:
    bool _isSelf = false;
};

}  // namespace vintral
