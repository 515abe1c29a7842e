/*
 * Covers cells with a curtain that counts down and can then be opened. Until half a second after
 * the start, the cells that the collider meets are shut and their keys hidden. DecreaseAmount only
 * updates the sign; Open is a separate call and runs as a series of tweens: first the curtains and
 * the jump, then the fold, and last the closing particles. Init has to come first, since the later
 * steps use the cloth parent that it stores.
 */
#include "game/mechanics/cloth/ClothModel.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/paint/WorldText.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/bobbins/Pulse.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/mechanics/cloth/ClothParent.h"
#include "game/mechanics/finders/ShutCells.h"
#include "game/mechanics/finders/TimedCellFinder.h"
#include "game/mechanics/locks/KeyModel.h"

namespace vintral {
namespace {

/// By then every lock has handed out its keys.
constexpr float FindingSeconds = 0.5f;
constexpr float CountSeconds = 0.2f;
constexpr float OpenSeconds = 0.4f;
constexpr float FoldSeconds = 0.1f;

void ShowKey(const GridCell& cell, bool isShown) {
    const Ref<KeyModel> key = cell.HasShownBobbin() ? cell.bobbinParent->GetBobbinModel()->GetKeyModel() : nullptr;
    if (!key) return;
    key->StopAnimate(false);
    key->node.SetActive(isShown);
    if (isShown) key->StartAnimate();
}

}  // namespace

void ClothModel::Init(int bobbinAmount, Ref<ClothParent> clothParent) {
    boxCollider->SetEnabled(true);
    _clothParent = clothParent;
    amount = bobbinAmount;
    amountText->SetNumber(amount);
}

void ClothModel::OnStart() {
    CallAfter(FindingSeconds, &ClothModel::StopFindingCells);
}

void ClothModel::OnTriggerEnter(BoxCollider& other) {
    const Ref<GridCell> cell = CellOf(other);
    if (!cell) return;
    ShutCell(*cell);
    ShowKey(*cell, false);
    lockedEmptyCells.push_back(cell);
}

void ClothModel::StopFindingCells() {
    boxCollider->SetEnabled(false);
    // A key may be handed out after its cell was met: a rope chain waits 0.15 seconds before it
    // does so. This second pass hides such keys.
    for (const auto& cell : lockedEmptyCells) ShowKey(*cell, false);
}

void ClothModel::DecreaseAmount() {
    // Calls in quick succession would otherwise leave two tweens pulling at the same scale.
    _scaleTween.Kill();
    _scaleParentTween.Kill();
    _clothParent->clothParticleSystem->Play();
    _scaleParentTween = Pulse(*bobbinAmountParent, Vec3(1.25f), CountSeconds, Vec3(SignScale), CountSeconds);
    _scaleTween = Pulse(amountText->node, 1.08f, CountSeconds);
    AudioManager::Instance()->PlaySound(SoundName::ClothDecreaseSound);
    // The count itself may fall below 0, but the sign stops at 0. From 1, this call shows 0 and
    // starts the fade.
    amountText->SetNumber(std::max(--amount, 0));
    if (amount < 1) tween::Fade(amountText, 0, CountSeconds).Eased(Ease::InOutSine);
}

void ClothModel::Open() {
    HapticManager::Instance()->PlayLight();
    for (const auto& rope : ropes) rope->SetActive(false);
    bobbinAmountParent->SetActive(false);
    for (const auto& curtain : curtains) {
        tween::Scale(curtain, {0, 1, 1}, OpenSeconds).Eased(Ease::InOutSine).OnComplete([curtain] {
            curtain->SetActive(false);
        });
    }
    AudioManager::Instance()->PlaySound(SoundName::ClothMove);
    HapticManager::Instance()->PlaySuccess();

    const Vec3 place = _clothParent->node.LocalPosition();
    tween::LocalJump(_clothParent, {place.x, 0.5f, place.z + 0.2f}, 0.65f, 1, OpenSeconds)
        .Eased(Ease::InOutSine)
        .OnComplete([this] { FoldAway(); });
}

void ClothModel::FoldAway() {
    Pulse(*frameUp, {1, 1, 0}, FoldSeconds, {0, 1, 0}, FoldSeconds).OnComplete([this] { Vanish(); });
    // The cells open as the fold begins, about 0.4 seconds after Open, without waiting for Vanish.
    OpenCells();
}

void ClothModel::Vanish() {
    // Detached, so that switching the cloth off below does not cut the particles short.
    endParticleSystem->node.SetParent(nullptr);
    endParticleSystem->Play();
    HapticManager::Instance()->PlayRigid();
    node.SetActive(false);
    _clothParent->node.SetActive(false);
}

void ClothModel::OpenCells() {
    for (const auto& cell : lockedEmptyCells) {
        // A key comes back into view only where the release succeeds; otherwise it stays hidden.
        if (cell && ReleaseShutCell(*cell)) ShowKey(*cell, true);
    }
    GridManager::Instance()->IsPathAvailableToAnyTargetControl();
}

}  // namespace vintral
