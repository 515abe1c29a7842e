/*
 * Chooses between the main menu and a level when the game scene starts, and passes the result to
 * UserInterface. The choice rests on the saved level and lives, the remote settings and the static
 * request flags.
 */
#include "game/foundation/startup/GameManager.h"

#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/levels/format/LevelContext.h"
#include "game/menus/UserInterface.h"

namespace vintral {

// The user interface acts on the decision when it starts.
int GameManager::StartOrder() const {
    return -100;
}

void GameManager::OnStart() {
    HandleHomeScreenFlow();
    CallAfter(SessionStartDelay, [] { SessionStarted = true; });
}

void GameManager::HandleHomeScreenFlow() {
    if (ShouldContinueWithoutReturningHome()) {
        ContinueWithoutReturningHome();
    } else {
        ReturnHomeOrRetry();
    }
    // Cleared only after the branch above has read them, so a request serves one decision.
    RetryRequested = false;
    GoHomeRequested = false;
}

bool GameManager::ShouldContinueWithoutReturningHome() const {
    // With a land value of 10, level 9 with a life left continues; level 10, or no life, does not.
    return PlayerData::LevelNumber() < RemoteManager::Instance()->homeScreenLandValue &&
           PlayerData::CurrentLifeCount.Get() > 0;
}

void GameManager::ContinueWithoutReturningHome() {
    PlayerData::EarningCoinValue.Set(0);
    // Must come before the next line, which reads SessionStarted to decide whether the level opens
    // directly.
    if (RemoteManager::Instance()->homeScreenLandMode && !*GoHomeRequested) SessionStarted = true;
    SetRetryState(*SessionStarted);
}

void GameManager::ReturnHomeOrRetry() {
    if (!*RetryRequested) HomeScreenLanded.Raise();
    SetRetryState(*RetryRequested);
}

void GameManager::SetRetryState(bool isRetryState) {
    _isRetryState = isRetryState;
    // A level under test is built at once, whatever the save says.
    if (const auto screens = UserInterface::Instance()) screens->SetRetryState(isRetryState || IsLevelTestMode());
}

}  // namespace vintral
