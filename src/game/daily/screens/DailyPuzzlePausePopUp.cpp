#include "game/daily/screens/DailyPuzzlePausePopUp.h"

#include "game/daily/board/DailyFeedback.h"
#include "game/daily/board/grid/DailyTouchManager.h"
#include "game/daily/scene/DailySceneFlow.h"
#include "game/daily/screens/DailyFailureManager.h"
#include "game/foundation/startup/GameLoading.h"
#include "game/menus/widgets/SettingsIconBtn.h"
#include "services/publisher/Olvend.h"

namespace vintral {

using DailyPuzzleSystem::DailyTouchManager;

void DailyPuzzlePausePopUp::OnStart() {
    if (!gameLoading) gameLoading = Scenes::Find<GameLoading>(Inactive::Include);
    Control();
}

void DailyPuzzlePausePopUp::Control() {
    for (const Ref<SettingsIconBtn>& toggle : settingsIconBtns) {
        if (toggle) toggle->Control(false);
    }
}

Ref<DailyTouchManager> DailyPuzzlePausePopUp::TouchManagerRef() const {
    return dailyTouchManager ? dailyTouchManager : DailyTouchManager::Instance();
}

void DailyPuzzlePausePopUp::Open() {
    _isOpen = true;
    node.SetActive(true);
    DailyPuzzleSystem::PlayDailyHaptic(&HapticManager::PlaySoft);
    if (const Ref<DailyTouchManager> touch = TouchManagerRef()) touch->SetTouchEnabled(false);
    motion.Open(this);
}

void DailyPuzzlePausePopUp::Close() {
    _isOpen = false;
    DailyPuzzleSystem::PlayDailyHaptic(&HapticManager::PlaySoft);
    if (const Ref<DailyTouchManager> touch = TouchManagerRef()) touch->SetTouchEnabled(true);
    motion.Close(this);
}

void DailyPuzzlePausePopUp::PrivacyBtnPressed() {
    DailyPuzzleSystem::PlayDailyHaptic(&HapticManager::PlaySoft);
    OlvendSDK::Olvend::ShowSettingsView();
}

void DailyPuzzlePausePopUp::SupportBtnPressed() {
    OlvendSDK::Olvend::ShowFAQ();
}

void DailyPuzzlePausePopUp::Quit() {
    if (const auto failure = DailyPuzzleSystem::DailyFailureManager::Instance()) failure->FireDailyJamFailedEvent();
    ReloadScene();
}

void DailyPuzzlePausePopUp::ReloadScene() {
    if (returnSceneName.empty()) return;
    DailyPuzzleSystem::LeaveForScene(*this, gameLoading, returnSceneName);
}

void DailyPuzzlePausePopUp::LoadReturnScene() {
    Scenes::Load(returnSceneName);
}

}  // namespace vintral
