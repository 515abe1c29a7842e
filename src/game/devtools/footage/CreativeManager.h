#pragma once

#include "game/foundation/Singleton.h"

namespace engine::ui {
class Button;
}

namespace vintral {

class BobbinParent;
class CreativeCameraSettings;
class CreativeColorSettings;
class CreativeGameSettings;
class CreativeRopeSettings;
class CreativeSpecialLevels;
class XIconCreative;

/// The footage build's control panel over the level: it stages the camera, the colours, the game and the ropes, and
/// loads the showcase levels. Other builds have none.
class CreativeManager final : public Singleton<CreativeManager> {
public:
    static Ref<CreativeManager> Build(Node& parent);

    /// Each time the level screen shows: every panel applies what is stored.
    void StartControl();

    void ExtPressed();
    void OpenCameraSettings();
    void OpenColorSettings();
    void OpenGameSettings();
    void OpenRopeSettings();
    void OpenSpecialLevels();
    void SetIsOpenAnotherSettings(bool isOpen) { _isOpenAnotherSettings = isOpen; }
    bool IsOpenAnotherSettings() const { return _isOpenAnotherSettings; }

    /// Over a bobbin that was tapped and could not move.
    void XTapIconShow(BobbinParent& bobbinParent);
    /// The level screen's button brings the overlay back after it was put away.
    void ShowOverlay();

    Ref<ui::Button> extBtn;
    Ref<ui::Button> cameraSettingsBtn;
    Ref<ui::Button> colorSettingsBtn;
    Ref<ui::Button> gameSettingsBtn;
    Ref<ui::Button> ropeSettingsBtn;
    Ref<ui::Button> specialLevelsBtn;
    /// 0 camera, 1 colour, 2 game, 3 rope, 4 special levels.
    std::vector<Ref<Node>> settings;
    std::vector<Ref<Node>> settingButtons;
    Ref<CreativeCameraSettings> creativeCameraSettings;
    Ref<CreativeColorSettings> creativeColorSettings;
    Ref<CreativeGameSettings> creativeGameSettings;
    Ref<CreativeRopeSettings> creativeRopeSettings;
    Ref<CreativeSpecialLevels> creativeSpecialLevels;
    Ref<XIconCreative> xIconCreative;
    /// The whole overlay, which the exit button hides when no panel is open.
    Ref<Node> overlay;
    /// On the level screen, while the overlay is hidden.
    Ref<ui::Button> footageBtn;

private:
    enum Panel { CameraPanel, ColorPanel, GamePanel, RopePanel, SpecialLevelsPanel };

    void OnAwakeEvent() override;
    void OnStart() override;
    void Open(Panel panel);
    static void SetBoardInput(bool isOn);

    bool _isOpenAnotherSettings = false;
};

}  // namespace vintral
