#include "game/foundation/startup/GameManager.h"

#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"

namespace vintral {

// The user interface acts on the decision when it starts.
int GameManager::StartOrder() const {
    return -100;
}

void GameManager::OnStart() {
    // TODO(menus): if IsLevelTestMode(), activate the node of UserInterface.
    HandleHomeScreenFlow();
    CallAfter(SessionStartDelay, [] { SessionStarted = true; });
}

void GameManager::HandleHomeScreenFlow() {
    if (ShouldContinueWithoutReturningHome()) {
        ContinueWithoutReturningHome();
    } else {
        ReturnHomeOrRetry();
    }
    RetryRequested = false;
    GoHomeRequested = false;
}

bool GameManager::ShouldContinueWithoutReturningHome() const {
    return PlayerData::Level.Get() + 1 < RemoteManager::Instance()->homeScreenLandValue &&
           PlayerData::CurrentLifeCount.Get() > 0;
}

void GameManager::ContinueWithoutReturningHome() {
    PlayerData::EarningCoinValue.Set(0);
    if (RemoteManager::Instance()->homeScreenLandMode && !*GoHomeRequested) SessionStarted = true;
    SetRetryState(*SessionStarted);
}

void GameManager::ReturnHomeOrRetry() {
    if (!*RetryRequested) HomeScreenLanded.Raise();
    SetRetryState(*RetryRequested);
}

void GameManager::SetRetryState(bool isRetryState) {
    _isRetryState = isRetryState;
    // TODO(menus): hand it to UserInterface (its _isRetryState).
}

}  // namespace vintral
