/*
 * Runs one corner button in two modes, and asks UserInterface for the mode at each use instead of
 * keeping it. On the menu a tap opens the settings popup. When Close has slid the button out, it
 * turns level mode on, so the next Open shows a pause icon at the level's height and a tap opens
 * the pause popup.
 */
#include "game/menus/hud/Settings.h"

#include "game/foundation/save/PlayerData.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Kit.h"
#include "game/menus/Slide.h"
#include "game/menus/UserInterface.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

constexpr Vec2 Parked{-62, 110};
constexpr float MenuY = -140;
constexpr float LevelY = -78;

bool IsLevelMode() {
    return UserInterface::Instance()->GetRetryState();
}

}  // namespace

Ref<Settings> Settings::Build(Node& parent) {
    const kit::Widget button = kit::IconButton(parent, "settings", "gear", kit::Neutral, 120);
    return AssembleOn<Settings>(button, [&](Settings& self, Node&) {
        // The corner lies a little under the top of the screen, and the home screen's top row does not.
        self.icon = button.At(ui::TopRight, {Parked.x - 6, MenuY + 36}).OnClick(self, &Settings::Tap);
        kit::LiftTo(kit::Layer::Menu, button);
    });
}

void Settings::OnStart() {
    // A saved value of 1 means that haptics are off.
    if (PlayerData::HapticState.Get() == 1) HapticManager::Instance()->hapticState = false;
    if (IsLevelMode()) Park();
}

void Settings::Open() {
    if (IsLevelMode()) {
        // The slide is given only a height, so the sideways place has to be set here: Build puts
        // the button at x -68, and in a level it belongs at -62.
        Park();
        icon->sprite = Sprite::Named("pause");
        kit::Lower(node);
    }
    _slide.Kill();
    _slide = SlideY(node, IsLevelMode() ? LevelY : MenuY, 1);
}

void Settings::Close() {
    _slide.Kill();
    // The mode changes only when the slide has ended, so a tap during that half second still acts
    // in the mode before it.
    _slide = SlideY(node, Parked.y, 0.5f).OnComplete([this] {
        Park();
        SetRetryState();
    });
}

void Settings::Park() {
    ui::RectOf(node).SetAnchored(Parked);
}

void Settings::SetRetryState() {
    if (const auto userInterface = UserInterface::Instance()) userInterface->SetRetryState(true);
}

void Settings::Tap() {
    if (IsLevelMode()) {
        PopUpManager::Instance()->OpenOrClosePausePopUp(true);
    } else {
        PopUpManager::Instance()->OpenOrCloseSettingsPopUp(true);
    }
}

void Settings::TapForDailyPuzzle() {
    // Leaving before the haptic keeps a tap from being felt when no popup would open.
    if (!DailyPuzzlePause.IsJoined("DailyPuzzlePausePopUp")) return;
    if (const auto haptics = HapticManager::Instance()) haptics->PlaySoft();
    DailyPuzzlePause.Run();
}

}  // namespace vintral
