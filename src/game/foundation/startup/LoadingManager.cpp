/*
 * Readies the save, then loads the game scene in the background while the splash animates its
 * dots. SetPlayerData runs to its end before the load begins, so the game scene finds the save
 * prepared.
 */
#include "game/foundation/startup/LoadingManager.h"

#include "game/foundation/registry/StartupSteps.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/PlayerDataMigrationService.h"
#include "game/foundation/startup/GameManager.h"
#include "game/levels/order/WinBooking.h"

namespace vintral {
namespace {

constexpr double LoadTimeoutSeconds = 15;

}  // namespace

Ref<LoadingManager> LoadingManager::Build(Node& parent) {
    return Assemble<LoadingManager>(parent, "LoadingManager",
                                    [](LoadingManager& self, Node& root) { self._splash = Splash::Build(root); });
}

void LoadingManager::OnCreate() {
    _splash.ApplyRemoteSplashSprite();
}

void LoadingManager::OnStart() {
    SetPlayerData();
    StartRoutine(LoadGameScene());
}

// The order matters: the save is bound first, and the migration, the startup steps and the booked
// win then work on it.
void LoadingManager::SetPlayerData() {
    PlayerData::Initialize();
    PlayerDataMigrationService::MigrateLifeTimerStartTimeIfNeeded();
    RunStartupSteps();
    WinBooking::CompleteBookedWin();
}

void LoadingManager::Tamsel() {
    Scenes::Load(GameManager::HomeSceneBuildIndex);
}

Routine LoadingManager::LoadGameScene() {
    const Ref<SceneLoad> load = Scenes::LoadAsync(GameManager::HomeSceneBuildIndex);
    // Holds the scene change back until the loop below ends, whether by a finished load or by the
    // deadline.
    load->allowActivation = false;
    const RoutineHandle dots = StartRoutine(LoadingDots(_splash.loadingText));
    const double deadline = Time::Real() + LoadTimeoutSeconds;

    while (load->progress < SceneLoad::Ready) {
        if (Time::Real() > deadline) {
            Log::Warning("[LoadingManager] Async scene load timed out; forcing activation.");
            // Leaving the loop still allows activation below, so slow progress cannot keep the
            // splash waiting here for ever.
            break;
        }
        co_await NextStep();
    }
    dots.Stop();
    load->allowActivation = true;
}

}  // namespace vintral
