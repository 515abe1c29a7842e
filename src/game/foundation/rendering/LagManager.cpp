/*
 * Runs two warm-up passes that share one pattern: activate hidden objects, let them be drawn, and
 * hide them after a fixed time. The session pass shows still samples and is held to one run by a
 * static flag. The level pass sets particles, rope, text, popups and coins going, and
 * CloseLagControl undoes it after EffectSeconds.
 */
#include "game/foundation/rendering/LagManager.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Rope.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/ropes/KnotRopeManager.h"
#include "game/boosters/scissors/ScissorObject.h"
#include "game/economy/rewards/CoinSpawner.h"
#include "game/levels/format/LevelContext.h"
#include "game/levels/scenery/ClothUpParent.h"
#include "game/levels/scenery/GlassControl.h"
#include "game/menus/widgets/HQText.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

/// A slow machine runs several steps for one picture, so a single step might never be drawn.
constexpr float SampleSeconds = 0.1f;
constexpr float EffectSeconds = 0.75f;

}  // namespace

void LagManager::StartSessionLagControl() {
    if (*_startHandledForSession) return;
    _startHandledForSession = true;
    ShowSamples(true);
    tween::DelayedCall(this, SampleSeconds, [this] { ShowSamples(false); }).Unscaled();
}

void LagManager::ShowSamples(bool isShown) {
    materialSamples->SetActive(isShown);
    glowFilterObject->SetActive(isShown);
}

void LagManager::StartLagControl() {
    if (IsLevelTestMode()) return;
    // The effects' nodes are built inactive, so they are shown before anything on them is played.
    ShowEffects(true);
    for (const auto& particles : particleSystems) particles->Play();
    scissorObject->ForLagOpen();
    KnotRopeManager::Instance()->AddObiSolver(obiSolver);
    hqText->AnimateText();
    PopUpManager::Instance()->OpenFakePopUpsForLagManager();
    coinSpawner->StartSpawning(0);
    CallAfter(EffectSeconds, &LagManager::CloseLagControl);
}

void LagManager::CloseLagControl() {
    // The rope leaves KnotRopeManager before ShowEffects deactivates its node.
    KnotRopeManager::Instance()->RemoveObiSolver(obiSolver);
    PopUpManager::Instance()->CloseFakePopUpsForLagManager();
    coinSpawner->StopSpawning();
    ShowEffects(false);
}

void LagManager::ShowEffects(bool isShown) {
    for (const auto& particles : particleSystems) particles->node.SetActive(isShown);
    rope->SetActive(isShown);
    uILagObjectsParent->SetActive(isShown);
    coinSpawner->node.SetActive(isShown);

    // A first level that has a cover of its own keeps it.
    Node& cover = KnotManager::Instance()->GetGlassControl()->GetClothUpParent()->node;
    // Read before the next line forces the cover on. A cover that was active gives false || true
    // on hiding and stays; one that was not gives false || false and goes. Showing twice without
    // hiding would record the forced state.
    if (isShown) _wasCoverShown = cover.ActiveSelf();
    cover.SetActive(isShown || _wasCoverShown);
}

}  // namespace vintral
