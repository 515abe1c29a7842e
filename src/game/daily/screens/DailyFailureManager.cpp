/*
 * Runs the panel of a lost daily board, from its opening to a retry or an exit. `_opened` is the
 * guard shared by the ways of opening: it lets the first call through and holds until `Close`. A
 * retry reloads the active scene, after a rewarded advert unless the debug switch is on, while an
 * exit leaves through the cover.
 */
#include "game/daily/screens/DailyFailureManager.h"

#include "engine/ui/Button.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsSystem.h"
#include "game/daily/board/DailyFeedback.h"
#include "game/daily/records/DailyPuzzleProgress.h"
#include "game/daily/scene/DailySceneFlow.h"
#include "game/foundation/save/Prefs.h"
#include "game/foundation/startup/GameLoading.h"

namespace vintral::DailyPuzzleSystem {
namespace {

constexpr float OpenDelay = 0.5f;

/// The tweens of the scene's own nodes: those of the managers kept across scenes go on.
void KillSceneTweens() {
    // Walks the tree with its own stack instead of recursion. Tweens are killed by target, so each
    // node and each of its components has to be named separately.
    std::vector<Node*> pending{&Scenes::Root()};
    while (!pending.empty()) {
        Node* next = pending.back();
        pending.pop_back();
        tween::Kill(*next);
        for (Component* component : next->Components()) tween::Kill(component);
        pending.insert(pending.end(), next->Children().begin(), next->Children().end());
    }
}

}  // namespace

void DailyFailureManager::OnAwakeEvent() {
    // A cover given by the scene's builder is kept. The search includes inactive nodes, so that a
    // hidden cover is found too.
    if (!gameLoading) gameLoading = Scenes::Find<GameLoading>(Inactive::Include);
    motion.Reset();
}

void DailyFailureManager::Open() {
    if (_opened) return;
    // Set before the delay and not in `OpenInvoke`, so that a second call within the half second
    // neither sends the event again nor schedules another opening.
    _opened = true;
    FireDailyJamFailedEvent();
    CallAfter(OpenDelay, &DailyFailureManager::OpenInvoke);
}

// Skips both the delay and the failure event; `OpenInvoke` alone, unlike this, does not look at
// the guard.
void DailyFailureManager::OpenImmediate() {
    if (_opened) return;
    _opened = true;
    OpenInvoke();
}

void DailyFailureManager::OpenInvoke() {
    PlayDailyHaptic(&HapticManager::PlayWarning);
    motion.Open(this);
}

void DailyFailureManager::Close() {
    if (!_opened) return;
    _opened = false;
    motion.Close(this);
}

void DailyFailureManager::FireDailyJamFailedEvent() {
    SendDailyEvent("dailyjam_failed");
}

void DailyFailureManager::SetButtonsInteractable(bool interactable) {
    if (tryAgainButton) tryAgainButton->interactable = interactable;
    if (exitButton) exitButton->interactable = interactable;
}

void DailyFailureManager::OnTryAgainPressed() {
    if (DailyPuzzleProgress::IsDebugSwitchOn(DebugSkipRewardedAdsKey)) {
        ReloadDailyPuzzleScene();
        return;
    }
    // Without the advert service no advert is watched, and the day is not given again for nothing.
    const Ref<AdsSystem> ads = AdsSystem::Instance();
    if (!ads || !ads->adsManager) return;
    SendDailyEvent("rw_ad_tapped");
    // Off while the advert is pending, so that a second tap cannot ask for another. They come back
    // only when no reward was earned, as a reward reloads the scene.
    SetButtonsInteractable(false);
    ads->adsManager->ShowRewardedAd(RewardedAdCategory::Level, RewardedAdSource::SpecialLevel, "daily_puzzle_try_again",
                                    this, [this](bool rewarded) {
                                        if (rewarded) {
                                            ReloadDailyPuzzleScene();
                                        } else {
                                            SetButtonsInteractable(true);
                                        }
                                    });
}

void DailyFailureManager::ReloadDailyPuzzleScene() {
    // Stored before the load, so that the flag is already there when the next scene starts.
    Prefs::SetInt(DailyPuzzleKeys::AutoLoadActive, 1);
    KillSceneTweens();
    Scenes::Load(Scenes::ActiveIndex());
}

void DailyFailureManager::OnExitPressed() {
    // The sweep runs before `LeaveForScene`, so that it cannot stop a tween which the cover starts
    // there.
    KillSceneTweens();
    if (returnSceneName.empty()) return;
    LeaveForScene(*this, gameLoading, returnSceneName);
}

void DailyFailureManager::LoadReturnScene() {
    Scenes::Load(returnSceneName);
}

}  // namespace vintral::DailyPuzzleSystem
