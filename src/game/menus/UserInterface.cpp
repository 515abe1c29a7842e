/*
 * Decides what a freshly loaded game scene shows, and passes the later changes of screen on to
 * MainMenu and BottomMenu. The first start shows the loading screen; later starts go straight to
 * InitializeUI, which opens either the home screen or a level, depending on the retry state.
 */
#include "game/menus/UserInterface.h"

#include "game/foundation/config/LocalRemoteManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/Prefs.h"
#include "game/foundation/slots/FootageHooks.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/foundation/startup/GameLoading.h"
#include "game/menus/MainMenu.h"
#include "game/menus/tabs/BottomMenu.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {

void UserInterface::OnStart() {
    // The flag is static and so outlives the scene. The exchange reads the old value and sets it
    // in one step: false on the first start, true on each reload.
    if (std::exchange(*_hasLoadingBeenShown, true)) {
        InitializeUI();
    } else {
        gameLoading->node.SetActive(true);
    }
}

void UserInterface::InitializeUI() {
    if (_isRetryState) {
        mainMenu->OpenInGameLoadingForSessionStarted();
    } else {
        HapticManager::Instance()->PlayLight();
        OpenMainMenu();
    }
    if (*MainMenu::IsFirstLaunch) {
        MainMenu::ConsumeFirstLaunch();
        // On the first launch the opening tweens jump to their ends, so the screen appears already
        // in place. This has to follow the opening calls above, which start those tweens.
        tween::CompleteAll();
    }
    ToggleJsonIdDisplay(RemoteManager::Instance()->debugMode);
    // The debug buttons have two switches: the line above sets whether the nodes are active, and
    // this one sets their alpha.
    SetDebugButtonVisibility();
    CheckRateUsCondition();
}

void UserInterface::OpenMainMenu() {
    HomeScreenLanded.Raise();
    mainMenu->Open();
    bottomMenu->Open();
}

void UserInterface::CloseMainMenu() {
    mainMenu->Close();
    bottomMenu->Close();
}

void UserInterface::ShowLevel() {
    if (LocalRemoteManager::Instance()->isSpecialEditorBuild) FootageLevelShown.Run();
    if (RemoteManager::Instance()->debugMode) completedLevelBtnForDebug->SetActive(true);
    mainMenu->ShowLevel();
}

void UserInterface::NextLevel() {
    mainMenu->NextLevel();
}

bool UserInterface::IsLeavingLevel() {
    return Instance() && Instance()->mainMenu->IsLeavingLevel();
}

void UserInterface::CheckRateUsCondition() {
    // The test is for equality, so a player who is past the level is not asked. With a rateUsLevel
    // of 20, only level 20 opens the popup.
    const bool isDue = RemoteManager::Instance()->rateUsLevel == PlayerData::LevelNumber();
    if (!isDue || PlayerData::RateUsControl.Get() != 0) return;
    PopUpManager::Instance()->OpenRateUs();
    // The saved 1 keeps the popup from opening again at the next load on the same level.
    PlayerData::RateUsControl.Set(1);
}

bool UserInterface::IsHudHiddenForFootage() {
    return LocalRemoteManager::Instance()->isSpecialEditorBuild && Prefs::GetInt("UiState") == 1;
}

}  // namespace vintral
