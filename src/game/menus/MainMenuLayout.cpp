/*
 * Builds the parts of the home screen and the HUD and hands them to MainMenu's fields. The parts
 * go onto shared layers, while the menu's own node carries the landing runner and the update popup
 * controller. The order of building matters: some parts take others as arguments, and features may
 * add theirs only at the end.
 */
#include "game/kit/Kit.h"
#include "game/landing/MainMenuLandingSequenceRunner.h"
#include "game/levels/lives/LifeBar.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MainMenuPlaces.h"
#include "game/menus/catalogues/AvatarFrameComponent.h"
#include "game/menus/columns/MainMenuColumnLayoutController.h"
#include "game/menus/columns/NoAdsButton.h"
#include "game/menus/home/HomeScenery.h"
#include "game/menus/home/MainPlatform.h"
#include "game/menus/home/PlayButton.h"
#include "game/menus/hud/InGameLoading.h"
#include "game/menus/hud/LevelNumberBar.h"
#include "game/menus/hud/Retry.h"
#include "game/menus/hud/Settings.h"
#include "game/menus/update/UpdatePopupController.h"
#include "game/menus/widgets/CoinBar.h"

namespace vintral {

Ref<MainMenu> MainMenu::Build(Node& parent) {
    return Assemble<MainMenu>(parent, "MainMenu", [](MainMenu& self, Node& root) {
        self.landingRunner = root.Add<MainMenuLandingSequenceRunner>();
        self.updatePopupController = root.Add<UpdatePopupController>();
        self.BuildHud(kit::LayerRoot(kit::Layer::Hud));
        self.BuildHome(kit::LayerRoot(kit::Layer::Menu));

        Node& blockers = kit::LayerRoot(kit::Layer::Blocker);
        self.mainCanvasUIBlocker = kit::Group(blockers, "mainCanvasUIBlocker").Blocking().Hidden();
        self.inGameLoading = InGameLoading::Build(kit::LayerRoot(kit::Layer::LevelLoading));
        // This comes last because the features build into the home layer and call AddColumnButton,
        // which needs the columns and the button parent from BuildHome.
        MainMenuBuilt.Run(self);
    });
}

void MainMenu::BuildHud(Node& hud) {
    levelNumberBar = LevelNumberBar::Build(hud);
    coinBarInGame = CoinBar::BuildInLevelCorner(hud, TargetRegistryEnvironmentType::InGame);

    // Retry and settings share one group, whose insets keep both away from the screen's edge.
    const kit::Widget corner = kit::Group(hud, "corner").Fill({0, 32, 28, 0});
    retry = Retry::Build(corner);
    settings = Settings::Build(corner);
}

void MainMenu::BuildHome(Node& home) {
    mainBackgroundImage = kit::Widget(BuildHomeScenery(home));
    mainPlatform = MainPlatform::Build(home);

    // Left first, then right: AddColumnButton picks the column by its place in this list.
    mainMenuColumnLayoutControllers = {MainMenuColumnLayoutController::Build(home, ui::TopLeft),
                                       MainMenuColumnLayoutController::Build(home, ui::TopRight)};
    _columnButtons = kit::Group(home, "columnButtons");
    noAdsButton = NoAdsButton::Build(ColumnButtonParent());
    // The no-ads button goes in the same way as a feature's button, so both the columns and their
    // button parent must exist by now.
    AddColumnButton(ColumnPlace::NoAds, noAdsButton);

    _avatar = AvatarFrameComponent::Build(home, 140);
    // At 160 above the top anchor the avatar starts out of view. ShowAvatar brings it down to
    // -140.
    kit::Widget(_avatar).At(ui::TopLeft, {104, 160});
    lifeBar = LifeBar::Build(home, -180);
    coinBarMainMenu = CoinBar::Build(home, TargetRegistryEnvironmentType::Home, true);
    coinBarMainMenu->PlaceAtTop(ui::Top, 196, -140);
    // The play button is built last because it takes the platform's level display and the coin
    // bar's icon.
    playButton = PlayButton::Build(home, mainPlatform->NextLevelDisplay(), coinBarMainMenu->coinIcon);
}

}  // namespace vintral
