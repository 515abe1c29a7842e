#pragma once

#include <string>

#include "game/foundation/Singleton.h"

namespace vintral {

class EditProfilePopup;
class NameInputPopup;
class OtherPlayerProfilePagePopup;
class OwnProfilePagePopup;
struct BoardPlayer;
struct SocialUserProfile;

/// Opens the profile's pages and its name popup, one of each for the scene, as the leagues' boards and the landing
/// ask for them.
class ProfilePopUps final : public Singleton<ProfilePopUps> {
public:
    static Ref<ProfilePopUps> Build(Node& parent);

    void OpenOwnProfilePage(bool isEditable);
    void OpenOtherPlayerProfilePage(const BoardPlayer& boardPlayer, bool useScoreAsLeaguePoints);
    void OpenOtherPlayerProfilePage(const std::string& socialId);
    void OpenOtherPlayerProfilePage(const SocialUserProfile& profile);
    /// The popup asks by itself, over the black screen.
    void OpenNameInputPopupInvoluntary();
    /// From the edit popup, which it opens again when it closes.
    void OpenNameInputPopupFrom(EditProfilePopup& caller);

    /// What the popup manager gives a popup that it opens.
    static constexpr float BlackScreenAlpha = 0.99f;

    Ref<OwnProfilePagePopup> ownProfilePagePopup;
    Ref<OtherPlayerProfilePagePopup> otherPlayerProfilePagePopup;
    Ref<NameInputPopup> nameInputPopup;
};

}  // namespace vintral
