/*
 * Opens and closes the home screen and a level's HUD, and handles the passage between them. Open
 * goes from the shared state to the columns, then the widgets, the features and the landing
 * sequence. ShowLevel and NextLevel do the same for the HUD, and leaving ends in a delayed scene
 * load, whose pending call is what IsLeavingLevel reads. The feature steps run through named
 * orders, so a feature's parts can join without being known here. The widgets are Refs that the
 * Build functions must have filled before any of these methods runs.
 */
#include "game/menus/MainMenu.h"

#include "game/boosters/BoosterManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/startup/GameManager.h"
#include "game/kit/Ui.h"
#include "game/levels/format/LevelContext.h"
#include "game/levels/lives/LifeBar.h"
#include "game/levels/lives/LifeTimerController.h"
#include "game/levels/order/LevelManager.h"
#include "game/menus/Slide.h"
#include "game/menus/catalogues/AvatarFrameComponent.h"
#include "game/menus/columns/MainMenuColumnLayoutController.h"
#include "game/menus/columns/NoAdsButton.h"
#include "game/menus/home/MainPlatform.h"
#include "game/menus/home/PlayButton.h"
#include "game/menus/hud/InGameLoading.h"
#include "game/menus/hud/LevelNumberBar.h"
#include "game/menus/hud/Retry.h"
#include "game/menus/hud/Settings.h"
#include "game/menus/tabs/BottomMenu.h"
#include "game/menus/targets/TargetRegistryManager.h"
#include "game/menus/widgets/CoinBar.h"

namespace vintral {
namespace {

constexpr float BackgroundFadeSeconds = 0.25f;
constexpr float LoadLevelDelay = 0.2f;
constexpr float ReloadDelay = 0.5f;

}  // namespace

// The target environment is set first, so that whatever opens afterwards finds Home there. Lives
// are clamped before OpenWidgets opens the life bar; the timer may be absent, and then the clamp
// is skipped.
void MainMenu::Open() {
    TargetRegistryManager::Instance()->SetEnvironment(TargetRegistryEnvironmentType::Home);
    if (const auto lives = LifeTimerController::Instance()) lives->ClampLife();
    for (const auto& column : mainMenuColumnLayoutControllers) column->RebuildLayout(false);
    ApplyDeferredFailures();
    OpenWidgets();
    OpenFeatures();
    RunLandingSequence();
}

void MainMenu::OpenWidgets() {
    coinBarMainMenu->Open();
    playButton->Open();
    mainPlatform->Open();
    noAdsButton->Open();
    lifeBar->Open();
}

// OpenFeatures calls this when no feature has taken the profile button's place. The picture is
// filled from the saved ids before it slides in to -140; CloseFeatures slides it out again.
void MainMenu::ShowAvatar() {
    _avatar->SetAvatar(PlayerData::ProfileAvatarId.Get());
    _avatar->SetFrame(PlayerData::ProfileFrameId.Get());
    _avatar->SetBadge(PlayerData::ProfileBadgeId.Get());
    SlideY(_avatar, -140, 1);
}

void MainMenu::Close() {
    for (const auto& column : mainMenuColumnLayoutControllers) column->Close();
    playButton->Close();
    coinBarMainMenu->Close();
    settings->Close();
    mainPlatform->Close();
    noAdsButton->Close();
    lifeBar->Close();
    CloseFeatures();
}

void MainMenu::ShowLevel() {
    levelNumberBar->Open();
    settings->Open();
    retry->Open();
    inGameLoading->Close();
    coinBarInGame->Open();
    // The level with JSON id 110 teaches the rainbow yarn, so it opens that booster alone.
    if (LevelManager::Instance()->GetCurrentJsonId() == RainbowYarnTutorialJsonId) {
        BoosterManager::Instance()->OnlyRainbowYarnBoosterOpen();
    } else {
        BoosterManager::Instance()->OpenCurrentBoosters();
    }
    LevelScreenOpening.Run();
    // The bar's node is switched off directly, without the bar's own Close. In level test mode it
    // is left as it was.
    if (!IsLevelTestMode()) lifeBar->node.SetActive(false);
}

void MainMenu::NextLevel() {
    levelNumberBar->Close();
    settings->Close();
    retry->Close();
    noAdsButton->Close();
    coinBarInGame->Close();
    LevelScreenLeaving.RunWith(
        {{"BattlePassButtons.Close", [] { BoosterManager::Instance()->CloseCurrentBoosters(); }}});
    // The scene load waits half a second after the closing calls above. IsLeavingLevel is true for
    // just this time.
    CallAfter(ReloadDelay, &MainMenu::NextLevelInvoke);
}

void MainMenu::NextLevelInvoke() {
    Scenes::Load(GameManager::HomeSceneBuildIndex);
}

void MainMenu::LoadLevel() {
    TargetRegistryManager::Instance()->SetEnvironment(TargetRegistryEnvironmentType::InGame);
    LevelManager::Instance()->SetTamselLevel();
}

void MainMenu::OpenInGameLoading() {
    inGameLoading->Open();
}

void MainMenu::InGameLoadingFakeOpen() {
    inGameLoading->OnlyOpen();
}

void MainMenu::OpenInGameLoadingForSessionStarted() {
    // The delay of 0.2 s puts the level's setup after the rest of this method, so the loading
    // screen is already open and the tabs and play button are hidden when LoadLevel runs.
    CallAfter(LoadLevelDelay, &MainMenu::LoadLevel);
    inGameLoading->Open();
    BottomMenu::Instance()->node.SetActive(false);
    playButton->node.SetActive(false);
}

void MainMenu::OpenMainMenuBackground() {
    // A fade-out that is still running would end by switching the node off, so it is killed before
    // the background comes back.
    _backgroundFade.Kill();
    mainBackgroundImage->node.SetActive(true);
    _backgroundFade = tween::Fade(mainBackgroundImage, 1, BackgroundFadeSeconds).Eased(Ease::Linear);
}

void MainMenu::CloseMainMenuBackground() {
    _backgroundFade.Kill();
    // The node stays active until the fade ends, since it has to be drawn while its alpha falls.
    // OpenMainMenuBackground switches it on again.
    _backgroundFade = tween::Fade(mainBackgroundImage, 0, BackgroundFadeSeconds).Eased(Ease::Linear).OnComplete([this] {
        DisableMainMenuBackground();
    });
}

void MainMenu::DisableMainMenuBackground() {
    mainBackgroundImage->node.SetActive(false);
}

void MainMenu::AddColumnButton(ColumnPlace place, Ref<MainMenuColumnButtonBase> button) {
    // Index 0 is the left column and 1 the right, in the order in which BuildHome fills the list.
    // Before that the list is empty, and at() throws.
    mainMenuColumnLayoutControllers.at(IsInLeftColumn(place) ? 0 : 1)->Add(place, button);
}

}  // namespace vintral
