#pragma once

#include <optional>

#include "game/social/Player.h"
#include "game/social/SocialManager.h"

namespace vintral {

class AvatarFrameComponent;

/// Reads a board entry's picture record and shows it on an avatar widget.
class LeagueLeaderboardSocialHelper {
public:
    using PictureData = std::optional<SocialProfilePictureData>;

    /// None for an entry without a social id or picture, before the social manager has started, or for a record
    /// that cannot be read at all; a bad member alone is skipped.
    static PictureData GetSocialProfilePictureData(const BoardPlayer& entry);
    /// The default avatar, or frame, without data. Both hand the data back, so that the calls chain.
    static const PictureData& HandleAvatar(const PictureData& data, AvatarFrameComponent* widget);
    static const PictureData& HandleFrame(const PictureData& data, AvatarFrameComponent* widget);
};

}  // namespace vintral
