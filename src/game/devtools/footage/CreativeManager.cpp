/*
 * Steers the footage overlay: hooks from the level screen and clicks on the overlay's buttons come
 * in here and are passed to the panels. Opening a panel hides the column of panel buttons, and the
 * exit button steps back one stage at a time, first from the panel to the buttons, then from the
 * buttons to the bare level. The flag _isOpenAnotherSettings tells the two stages apart. Board
 * input is switched along the way, so that the level can be played while the game or rope panel is
 * open.
 */
#include "game/devtools/footage/CreativeManager.h"

#include "game/board/grid/TouchManager.h"
#include "game/devtools/footage/CreativeCameraSettings.h"
#include "game/devtools/footage/CreativeColorSettings.h"
#include "game/devtools/footage/CreativeGameSettings.h"
#include "game/devtools/footage/CreativeRopeSettings.h"
#include "game/devtools/footage/XIconCreative.h"
#include "game/foundation/slots/FootageHooks.h"
#include "game/kit/Ui.h"

namespace vintral {

void CreativeManager::OnAwakeEvent() {
    FootageLevelShown.Join("CreativeManager", *this, [this] { StartControl(); });
    FootageToolsOpened.Join("CreativeManager", *this, [this] { ShowOverlay(); });
    FootageBobbinTapped.Join("CreativeManager", *this, [this](BobbinParent& bobbin) { XTapIconShow(bobbin); });
    FootageRopeSettings.Join("CreativeManager", *this,
                             [this] { creativeGameSettings->notKnotsPositionControl = true; });
}

void CreativeManager::OnStart() {
    extBtn->onClick.Subscribe(this, &CreativeManager::ExtPressed);
    cameraSettingsBtn->onClick.Subscribe(this, &CreativeManager::OpenCameraSettings);
    colorSettingsBtn->onClick.Subscribe(this, &CreativeManager::OpenColorSettings);
    gameSettingsBtn->onClick.Subscribe(this, &CreativeManager::OpenGameSettings);
    ropeSettingsBtn->onClick.Subscribe(this, &CreativeManager::OpenRopeSettings);
    specialLevelsBtn->onClick.Subscribe(this, &CreativeManager::OpenSpecialLevels);
}

void CreativeManager::StartControl() {
    creativeGameSettings->StartControl();
    creativeColorSettings->LoadColors();
    creativeCameraSettings->StartControl();
    creativeRopeSettings->StartControl();
}

void CreativeManager::OpenCameraSettings() {
    Open(CameraPanel);
}

void CreativeManager::OpenColorSettings() {
    Open(ColorPanel);
}

void CreativeManager::OpenGameSettings() {
    SetBoardInput(true);
    Open(GamePanel);
}

void CreativeManager::OpenRopeSettings() {
    SetBoardInput(true);
    Open(RopePanel);
}

void CreativeManager::OpenSpecialLevels() {
    Open(SpecialLevelsPanel);
}

// The enum value is the index into settings, so both must keep one order. Other panels are not
// closed here: with the panel buttons hidden, a second panel can't be picked until the exit button
// has closed the first.
void CreativeManager::Open(Panel panel) {
    for (const Ref<Node>& button : settingButtons) button->SetActive(false);
    _isOpenAnotherSettings = true;
    settings.at(panel)->SetActive(true);
}

// From the game panel, the first press closes it and turns board input off, and the second hides
// the overlay and turns input on again for normal play.
void CreativeManager::ExtPressed() {
    if (_isOpenAnotherSettings) {
        for (const Ref<Node>& panel : settings) panel->SetActive(false);
        for (const Ref<Node>& button : settingButtons) button->SetActive(true);
        _isOpenAnotherSettings = false;
        SetBoardInput(false);
        return;
    }
    overlay->SetActive(false);
    footageBtn->node.SetActive(true);
    SetBoardInput(true);
}

void CreativeManager::ShowOverlay() {
    overlay->SetActive(true);
    footageBtn->node.SetActive(false);
}

// Each tap gets its own copy of the hidden template, so a new cross doesn't cut short one that is
// still showing.
void CreativeManager::XTapIconShow(BobbinParent& bobbinParent) {
    Node& cross = xIconCreative->node.Copy(node);
    cross.Get<XIconCreative>()->Show(bobbinParent);
}

void CreativeManager::SetBoardInput(bool isOn) {
    if (const auto touch = TouchManager::Instance()) touch->SetShouldUpdateWork(isOn);
}

}  // namespace vintral
