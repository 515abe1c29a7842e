/*
 * Builds the root of the screens: the main menu, the tab bar, the loading screen and the debug
 * buttons, each on its own layer, and keeps the references that UserInterface works with.
 */
#include "game/foundation/startup/GameLoading.h"
#include "game/kit/Kit.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"
#include "game/menus/tabs/BottomMenu.h"

namespace vintral {

Ref<UserInterface> UserInterface::Build(Node& parent) {
    return Assemble<UserInterface>(parent, "UserInterface", [](UserInterface& self, Node& root) {
        self.mainCanvas = kit::LayerRoot(kit::Layer::Menu);
        self.mainMenu = MainMenu::Build(root);
        self.bottomMenu = BottomMenu::Build(kit::LayerRoot(kit::Layer::TabBar));
        self.gameLoading = GameLoading::Build(kit::LayerRoot(kit::Layer::Loading));
        // The buttons join the HUD layer after the main menu has put the level's HUD there.
        self.BuildDebugButtons(kit::LayerRoot(kit::Layer::Hud));
    });
}

void UserInterface::BuildDebugButtons(Node& parent) {
    static constexpr Vec2 Size{130, 110};
    const kit::Widget column = kit::Column(parent, 30).Named("debugButtons").Pivot(ui::Top).At(ui::TopLeft, {90, -300});
    // Each button calls a method of this object and starts hidden, so nothing shows until the
    // debug switches turn it on.
    const auto button = [&](const char* name, const char* caption, void (UserInterface::*action)()) {
        return kit::Button(column, name, caption, kit::Orange, Size).OnClick(*this, action).Hidden();
    };

    jsonIdText = kit::Label(column, {}, kit::SmallestSize).Size({170, 50}).Hidden();
    jsonIdDisplayObjects = {jsonIdText->node, button("nextLevelBtn", "+1", &UserInterface::NextLevelBtn),
                            button("prevLevelBtn", "-1", &UserInterface::PrevLevelForRemote)};
    // The win button stays out of the list above, because ToggleJsonIdDisplay would otherwise show
    // it on the home screen too. ShowLevel activates it, in debug mode.
    completedLevelBtnForDebug = button("completedLevelBtnForDebug", "Win", &UserInterface::CompletedLevelForDebug);
}

}  // namespace vintral
