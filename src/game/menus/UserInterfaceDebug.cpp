#include "game/board/grid/TouchManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/Prefs.h"
#include "game/kit/Ui.h"
#include "game/menus/UserInterface.h"

namespace vintral {

void UserInterface::ToggleJsonIdDisplay(bool shouldShow) {
    for (const Ref<Node>& display : jsonIdDisplayObjects) display->SetActive(shouldShow);
}

void UserInterface::SetDebugButtonVisibility() {
    const float alpha = Prefs::GetInt("DebuggerGenericPrefs_ShowDebugButtons") == 1 ? 1 : 0;
    for (const Ref<Node>& display : jsonIdDisplayObjects) display->GetOrAdd<ui::CanvasGroup>().alpha = alpha;
    completedLevelBtnForDebug->GetOrAdd<ui::CanvasGroup>().alpha = alpha;
}

void UserInterface::OpenCreativeManager() {
    TouchManager::Instance()->SetShouldUpdateWork(false);
    // TODO(devtools): activate the node of creativeManager, and give the footage build a button that calls this.
}

void UserInterface::CompletedLevelForDebug() {
    // TODO(levels): CompletedManager::Instance()->Open(false).
    TouchManager::Instance()->SetShouldUpdateWork(false);
}

void UserInterface::NextLevelBtn() {
    // TODO(levels): skip the level as won.
}

void UserInterface::PrevLevelForRemote() {
    // TODO(levels): go one level back.
}

}  // namespace vintral
