/*
 * Parks the settings gear 115 over the top anchor and slides it between there and its shown
 * height; a tap opens the settings tab of the bottom bar.
 */
#include "game/menus/home/SettingsMainMenuButtonController.h"

#include "game/kit/Kit.h"
#include "game/menus/Slide.h"
#include "game/menus/tabs/BottomMenu.h"

namespace vintral {
namespace {

constexpr float ShownY = -190;
constexpr float HiddenY = 115;

}  // namespace

Ref<SettingsMainMenuButtonController> SettingsMainMenuButtonController::Build(Node& parent) {
    const kit::Widget button = kit::IconButton(parent, "settingsButton", "gear");
    return AssembleOn<SettingsMainMenuButtonController>(button, [&](auto& self, Node&) {
        button.At(ui::TopRight, {-104, HiddenY}).OnClick(self, [] { BottomMenu::Instance()->SettingsPressed(); });
    });
}

void SettingsMainMenuButtonController::Open() {
    // The slide in lasts a second and may still run when a close comes, so the old slide is killed
    // before the next takes over the height.
    _slide.Kill();
    _slide = SlideY(node, ShownY, 1);
}

void SettingsMainMenuButtonController::Close() {
    _slide.Kill();
    _slide = SlideY(node, HiddenY, 0.25f);
}

}  // namespace vintral
