#pragma once

#include <array>

#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace vintral {

class AvatarFrameComponent;
class BadgeEquipmentScreen;
class InfoBalloonComponent;
class ProfileLoading;

/// Where the player chooses an avatar, a frame and a badge, each in a tab, and goes on to the name. Choices show at
/// once and are saved together, waiting for the backend, when it closes.
class EditProfilePopup final : public PopUpBase {
public:
    enum class TabType { Avatar = 0, Frame = 1, Badge = 2 };

    static Ref<EditProfilePopup> Build(Node& parent);

    void Initialize(const std::string& username, int avatarId, int frameId, const std::string& badgeId,
                    bool startOnFrameTab);
    /// Saves what changed first, and stays open when the backend asks for another try.
    void Close() override;
    /// After the name popup has saved one.
    void RefreshUsernameTextField(const std::string& newUsername);
    void OnEditNameClicked();
    void OpenNameEditForTutorial() { OnEditNameClicked(); }
    void VisualOnlyClose() { PopUpBase::Close(); }
    void SetHasChanges(bool hasChanges) { _hasChanges = hasChanges; }

    TabType CurrentTab() const { return _currentTab; }
    bool HasChanges() const { return _hasChanges; }

private:
    void OnTabClicked(TabType tab);
    void UpdateTabLooks();
    void RefreshTab();
    void BuildAvatarGrid();
    void BuildFrameGrid();
    void BuildBadgeGrid();
    void ChooseAvatar(int avatarId);
    void ChooseFrame(int frameId);
    void OnBadgeStatusChanged(const std::string& badgeId, bool equipped);
    void SelectBadge(const std::string& badgeId);
    void ShowChoice();
    void OnSaveFailed(const std::string& failReason, bool canClose);

    Ref<ui::Text> titleText;
    Ref<AvatarFrameComponent> avatarFrameComponent;
    Ref<ui::Text> nameText;
    Ref<ui::Button> editNameButton;
    std::array<Ref<ui::Button>, 3> tabButtons;
    Ref<Node> contentParent;
    Ref<InfoBalloonComponent> infoBalloon;
    Ref<BadgeEquipmentScreen> badgeEquipmentScreen;
    Ref<ProfileLoading> loadingIndicator;

    int _selectedAvatarId = 0;
    int _selectedFrameId = 0;
    std::string _selectedBadgeId;
    bool _hasChanges = false;
    TabType _currentTab = TabType::Avatar;
};

}  // namespace vintral
