#pragma once

#include <array>

#include "game/kit/Ui.h"
#include "game/profile/pages/ProfilePageHeader.h"
#include "game/profile/pages/ProfilePageLeague.h"

namespace engine::ui {
class Graphic;
}

namespace vintral {

class EditProfilePopup;
class ProfileEventStatsView;
class ProfileGeneralStatsView;

/// The player's own profile: picture, name, level, team, league and figures. Opened editable from the home screen's
/// profile button, with a way into the edit popup, and read-only from the player's own row of the league's board. It
/// stays current while closed.
class OwnProfilePagePopup final : public Component {
public:
    static constexpr float TutorialStepDelay = 0;

    static Ref<OwnProfilePagePopup> Build(Node& parent);

    void Open(bool isEditable);
    void Close();
    void Refresh();
    void OnEditClicked();
    /// Opens editable, then the edit popup on its frames, then the name.
    void RunFirstTimeProfileTutorialFlow();
    void OnEditProfileSaved();

    bool IsOpen() const { return _isOpen; }
    /// The tablet's on a tablet.
    Ref<ui::Graphic> Background() const;

    Event<> OnProfileUpdated;

    Ref<EditProfilePopup> editProfilePopup;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OpenEditPopup(bool startOnFrameTab);

    Ref<ui::CanvasGroup> canvasGroup;
    /// The phone's and the tablet's.
    std::array<Ref<ui::Graphic>, 2> backgrounds;
    Ref<ui::Button> closeButton;
    ProfilePageHeader header;
    ProfilePageLeague league;
    Ref<ProfileGeneralStatsView> generalStatsView;
    Ref<ProfileEventStatsView> eventStatsView;
    Ref<ui::Button> editButton;

    bool _isOpen = false;
    bool _isEditable = false;
    Tween _fade;
    Tween _backgroundFade;
};

}  // namespace vintral
