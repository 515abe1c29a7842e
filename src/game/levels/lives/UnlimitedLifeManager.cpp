/*
 * Grants, extends and ends periods of unlimited lives by writing the saved flag and length, and
 * leaves the timing to UnlimitedLifeTimer. At start it picks up a period that the save still marks
 * as active.
 */
#include "game/levels/lives/UnlimitedLifeManager.h"

#include "game/foundation/save/PlayerData.h"
#include "game/levels/lives/LifeTimerController.h"
#include "game/levels/lives/UnlimitedLifeTimer.h"

namespace vintral {

void UnlimitedLifeManager::OnStart() {
    if (UnlimitedLifeTimer::IsActive()) UnlimitedLifeTimer::Start();
}

void UnlimitedLifeManager::StartUnlimitedLives(int hr) {
    if (hr < 1) return;
    // Seconds added to a period that has run out unnoticed would be lost with it.
    if (UnlimitedLifeTimer::IsActive()) UnlimitedLifeTimer::GeneratePendingLives();
    if (UnlimitedLifeTimer::IsActive()) return UnlimitedLifeTimer::UpdateTimer(hr);

    PlayerData::ActiveUnlimited.Set(1);
    PlayerData::ActiveSecondsPassedPerLife.Set(hr);
    // Without a cleared running flag, Start would keep the old start time and count the new period
    // from there.
    UnlimitedLifeTimer::ClearTimerData();
    UnlimitedLifeTimer::Start();
}

void UnlimitedLifeManager::DisabledUnlimitedLives() {
    // The flag goes first, so listeners to OnDisableUnlimited already find the period inactive.
    PlayerData::ActiveUnlimited.Set(0);
    if (const Ref<LifeTimerController> lives = LifeTimerController::Instance()) lives->DisableUnlimitedTime();
}

}  // namespace vintral
