/*
 * Holds the developers' shortcuts: showing the debug buttons, opening the footage tools, and
 * winning, skipping or going back a level. A skip drives the same managers and runs the same
 * LevelCompleted or LevelFailed order that features join, marked as a developer's skip so that
 * they can tell it apart.
 */
#include "game/board/grid/TouchManager.h"
#include "game/boosters/timed/DoubleRewardManager.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/Prefs.h"
#include "game/foundation/slots/FootageHooks.h"
#include "game/foundation/slots/Orders.h"
#include "game/kit/Ui.h"
#include "game/levels/order/LevelManager.h"
#include "game/levels/outcome/CompletedManager.h"
#include "game/menus/UserInterface.h"

namespace vintral {

void UserInterface::ToggleJsonIdDisplay(bool shouldShow) {
    for (const Ref<Node>& display : jsonIdDisplayObjects) display->SetActive(shouldShow);
}

void UserInterface::SetDebugButtonVisibility() {
    // Only a stored 1 shows the buttons. Alpha 0 hides them without deactivating their nodes,
    // which ToggleJsonIdDisplay and ShowLevel control. The canvas group is added on the first
    // call.
    const float alpha = Prefs::GetInt("DebuggerGenericPrefs_ShowDebugButtons") == 1 ? 1 : 0;
    for (const Ref<Node>& display : jsonIdDisplayObjects) display->GetOrAdd<ui::CanvasGroup>().alpha = alpha;
    completedLevelBtnForDebug->GetOrAdd<ui::CanvasGroup>().alpha = alpha;
}

void UserInterface::OpenCreativeManager() {
    TouchManager::Instance()->SetShouldUpdateWork(false);
    FootageToolsOpened.Run();
}

void UserInterface::CompletedLevelForDebug() {
    // The argument is 0 coins, and the board stops taking touches once the win screen has been
    // opened.
    CompletedManager::Instance()->Open(0);
    TouchManager::Instance()->SetShouldUpdateWork(false);
}

void UserInterface::NextLevelBtn() {
    LevelManager& levels = *LevelManager::Instance();
    // An id of -1 means that there is no current level to skip, so nothing is touched, not even
    // the buttons.
    if (levels.GetCurrentJsonId() == -1) return;
    ToggleJsonIdDisplay(false);
    // The snapshot is taken while the level number is still that of the level being skipped; the
    // next line raises it.
    DoubleRewardManager::Instance()->CaptureSnapshotForCurrentAttempt();
    levels.IncreaseLevelNumber();
    levels.LevelLoopManagerOnLevelCompleted();
    MaterialManager::Instance()->IncreaseColorModeIndex();
    levels.NextLevel();
    CompletedManager::AddBattlePassXp();
    LevelCompleted.RunWith({{"PlayerInGameStatsManager.OnLevelCompleted",
                             [] {
                                 // The next level starts with no tries counted and with the whole
                                 // level remaining, hence 0, 0 and 100.
                                 PlayerData::LevelTryCount.Set(0);
                                 PlayerData::RainbowFabricTryCount.Set(0);
                                 PlayerData::LastRemainingLevelPercentageValue.Set(100);
                             }}},
                           {.isDeveloperSkip = true});
}

void UserInterface::PrevLevelForRemote() {
    ToggleJsonIdDisplay(false);
    DoubleRewardManager::Instance()->ClearSnapshotForCurrentAttempt();
    LevelManager::Instance()->PreviousLevel();
    // The try count is set to 1, where a won level sets it to 0, because going back counts as one
    // lost attempt. The snapshot was cleared above, so nothing from the abandoned attempt is kept.
    LevelFailed.RunWith({{"PlayerInGameStatsManager.OnLevelFailed", [] { PlayerData::LevelTryCount.Set(1); }}},
                        {.isDeveloperSkip = true});
}

}  // namespace vintral
