#pragma once

#include "game/kit/Ui.h"

namespace vintral {

class AvatarFrameComponent;
class ButtonQuestTutorialMask;
class PlayerProfile;

/// The player's picture on the home screen. It opens the own profile page, marks itself until the profile has been
/// seen once, slides in and out with the menu, and carries the profile's one-time tutorial: under its mask, the first
/// tap runs the tutorial's flow instead.
class ProfileButtonController final : public Component {
public:
    static Ref<ProfileButtonController> Build(Node& parent);

    void Open();
    void Close();
    void ShowTutorialMask();
    void DismissTutorialMask();
    void UpdateProfileButton();
    void UpdateNotificationBadge();
    void OpenProfilePopup();

    Ref<ButtonQuestTutorialMask> ActiveTutorialMask() const { return _activeTutorialMask; }

    float openYValue = -140;
    float closeYValue = 160;
    /// The button's own parent unless set.
    Ref<Node> tutorialMaskParent;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Ref<ui::RectTransform> rectTransform;
    Ref<ui::Button> profileButton;
    Ref<Node> notificationBadgeRoot;
    Ref<AvatarFrameComponent> avatarFrameComponent;

    Ref<PlayerProfile> _profile;
    Ref<ButtonQuestTutorialMask> _activeTutorialMask;
    Tween _slide;
};

}  // namespace vintral
