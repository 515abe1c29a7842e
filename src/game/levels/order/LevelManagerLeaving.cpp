/*
 * Takes a life and the win streak when the app pauses or loses focus during play, and gives them
 * back on return. HandleAppExit saves the loss at once; HandleAppReturn undoes it from counts held
 * only in memory, so if the process ends while away, the loss stands.
 */
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/levels/lives/LifeTimer.h"
#include "game/levels/lives/LifeTimerController.h"
#include "game/levels/order/LevelManager.h"
#include "game/levels/outcome/FailureManager.h"
#include "game/menus/UserInterface.h"
#include "services/publisher/Olvend.h"

namespace vintral {

using OlvendSDK::Olvend;

void LevelManager::OnPause(bool paused) {
    paused ? HandleAppExit() : HandleAppReturn();
}

void LevelManager::HandleAppExit() {
    // Pause and lost focus both lead here, so one departure can arrive twice; hasExited lets only
    // the first count.
    if (FailureManager::Instance()->GetIsFailedLevel() || hasExited) return;
    hasExited = true;
    PlayerData::HasExited.Set(1);
    const bool isMainMenuOpen = UserInterface::IsOnMainMenu();
    if (!isPurchasing && !isMainMenuOpen && isInGameFirstTapState) FailProvisionally();
    Olvend::SaveStorage();
}

void LevelManager::HandleAppReturn() {
    // The saved flag lets a fresh process through too, to check the life timer; its _isSpendLife
    // is false, so nothing is given back.
    if (!hasExited && PlayerData::HasExited.Get() == 0) return;
    LifeTimer::CheckTimerForGeneratedLives();
    hasExited = false;
    if (!_isSpendLife) return;
    TakeFailureBack();
    Olvend::SaveStorage();
}

// A window that has lost the focus runs on, and its last ropes can win the level.
void LevelManager::EndRiskOfLeaving() {
    isInGameFirstTapState = false;
    if (_isSpendLife) HandleAppReturn();
}

/// The process may be ended while it is away, so the loss is saved now.
void LevelManager::FailProvisionally() {
    _isSpendLife = true;
    _wasLifeTaken = LifeTimerController::Instance()->SpendLife();
    // Both counts must be read before the reset and the AppLeaving handlers run, or there would be
    // nothing left to restore.
    CurrentConsecutiveWinCount = PlayerData::ConsecutiveWinCount.Get();
    EventCurrentConsecutiveWinCount = PlayerData::EventConsecutiveWinCount.Get();
    SetZeroConsecutiveWinCount();
    AppLeaving.Run();
}

void LevelManager::TakeFailureBack() {
    _isSpendLife = false;
    if (std::exchange(_wasLifeTaken, false)) LifeTimerController::Instance()->AddLife();
    PlayerData::HasExited.Set(0);
    PlayerData::ConsecutiveWinCount.Set(*CurrentConsecutiveWinCount);
    PlayerData::EventConsecutiveWinCount.Set(EventCurrentConsecutiveWinCount);
    AppReturning.Run();
}

}  // namespace vintral
