/*
 * Turns the picture record stored as JSON in a board entry into optional data, then applies the
 * avatar or the frame from it to a widget. Every failure ends in empty data, which the widget
 * shows as its default look.
 */
#include "game/league/leaderboard/LeagueLeaderboardSocialHelper.h"

#include "engine/json/Json.h"
#include "game/menus/catalogues/AvatarFrameComponent.h"

namespace vintral {

LeagueLeaderboardSocialHelper::PictureData LeagueLeaderboardSocialHelper::GetSocialProfilePictureData(
    const BoardPlayer& entry) {
    const Ref<SocialManager> social = SocialManager::Instance();
    if (entry.socialId.empty() || !social || !social->IsInitialized() || entry.profilePicture.empty()) return {};
    try {
        return engine::FromJson<SocialProfilePictureData>(entry.profilePicture, engine::JsonMode::Tolerant);
    } catch (const std::exception& error) {
        // A broken record is logged and costs that entry its picture, not the whole board.
        Log::Error("[SocialUserProfile] Failed to parse player.profilePicture: {0}", error.what());
        return {};
    }
}

// Hands back the very reference it was given, so data passed as a temporary is gone once the full
// expression ends.
const LeagueLeaderboardSocialHelper::PictureData& LeagueLeaderboardSocialHelper::HandleAvatar(
    const PictureData& data, AvatarFrameComponent* widget) {
    if (!widget) return data;
    data ? widget->SetAvatar(data->avatarId) : widget->SetDefaultAvatar();
    return data;
}

const LeagueLeaderboardSocialHelper::PictureData& LeagueLeaderboardSocialHelper::HandleFrame(
    const PictureData& data, AvatarFrameComponent* widget) {
    if (!widget) return data;
    data ? widget->SetFrame(data->frameId) : widget->SetDefaultFrame();
    return data;
}

}  // namespace vintral
