/*
 * Covers a cell until the box breaks, and then gives the cell its contents back. The finders
 * report neighbours through AddTargetCell, which marks each of them with this box; Disabled takes
 * those marks off, shatters the crate, uncovers the cell and hides the node a moment later. A box
 * that starts underground stays hidden, with its finders off, and Init does not list it with the
 * manager.
 */
#include "game/mechanics/brokenbox/BrokenBoxParent.h"

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/board/bobbins/BobbinManager.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/brokenbox/BrokenBoxCellFinder.h"
#include "game/mechanics/brokenbox/BrokenBoxRigidObject.h"
#include "game/mechanics/hatch/HatchParent.h"

namespace vintral {

void BrokenBoxParent::Init(Ref<GridCell> cell, bool isUnderground) {
    _currentCell = cell;
    if (isUnderground) {
        OpenOrCloseBrokenBoxCellFinders(false);
    } else {
        LevelMechanicManager::Instance()->AddBrokenBoxParents(this);
    }
    for (const auto& piece : brokenBoxRigidObjects) piece->Fold();
    node.SetActive(!isUnderground);
}

// Its neighbours.

void BrokenBoxParent::AddTargetCell(Ref<GridCell> gridCell) {
    // A finder may report late or twice: a broken box takes no more neighbours, and a cell already
    // listed is not marked again.
    if (!_isBreak && AddUnique(targetCells, gridCell)) gridCell->SetNeighborBrokenBox(true, this);
}

void BrokenBoxParent::OpenOrCloseBrokenBoxCellFinders(bool b) {
    for (const auto& finder : _brokenBoxCellFinders) finder->node.SetActive(b);
}

void BrokenBoxParent::ControlForUnderground() {
    // Emptied first, so that cells found again count as new and get their mark once more.
    targetCells.clear();
    for (const auto& finder : _brokenBoxCellFinders) finder->ControlForUnderGround();
}

// Breaking.

void BrokenBoxParent::Disabled() {
    // Set before the rest, so a second call ends here, and AddTargetCell and OpenJumpEffect do
    // nothing from now on.
    if (std::exchange(_isBreak, true)) return;
    LevelMechanicManager::Instance()->RemoveBrokenBoxParents(this);
    for (const auto& cell : targetCells) cell->SetNeighborBrokenBox(false, nullptr);
    Shatter();
    UncoverCell();
    // With 0.2 this waits 0.45 seconds, past the longest time a piece can be given, 0.2 + 0.1 =
    // 0.3.
    CallAfter(breakDuration + 0.25f, &BrokenBoxParent::DisabledBrokenBoxParent);
}

void BrokenBoxParent::Shatter() {
    // The shake heads for a place on the cell, which it is leaving.
    _jumpEffectTween.Kill();
    _jumpEffectRotateTween.Kill();
    node.SetParent(nullptr);
    woodParticle->node.SetActive(true);
    woodParticle->Play();
    boxAll->SetActive(false);
    brokenBoxAll->SetActive(true);
    for (const auto& part : boxObjects) part->SetActive(false);
    AudioManager::Instance()->PlaySound(SoundName::BrokenBox_Break);
    for (const auto& piece : brokenBoxRigidObjects) piece->BreakStuff(breakDuration + Random::Range(-0.1f, 0.1f));
}

void BrokenBoxParent::UncoverCell() {
    if (const Ref<BobbinParent> bobbin = _currentCell->bobbinParent) {
        BobbinModel& model = *bobbin->GetBobbinModel();
        model.node.SetActive(true);
        model.SetIsDisableModel(false);
        // A closed bobbin is shown again but does not become touchable here.
        if (model.GetIsOpen()) BobbinManager::Instance()->AddTouchableBobbinParent(bobbin);
    }
    _currentCell->SetIsBrokenBoxParent(false);
    if (const Ref<HatchParent> hatch = _currentCell->GetMainHatchParent()) hatch->OpenOrCloseSpriteRenderers(true);
}

void BrokenBoxParent::OpenJumpEffect() {
    if (_isBreak) return;
    _jumpEffectTween.Kill();
    _jumpEffectRotateTween.Kill();
    // A tap may cut an earlier shake short in mid-air, so the next one starts from rest and the
    // box never drifts.
    node.SetLocalPosition(RestPosition);
    const auto tilt = [this](float degrees, float seconds) {
        return tween::LocalRotate(node, {0, 0, degrees}, seconds).Eased(Ease::InOutSine);
    };
    // The tilts take 0.05 + 0.1 + 0.05 = 0.2 seconds, as long as the jump.
    _jumpEffectRotateTween = tween::Sequence(this).Append(tilt(-2, 0.05f)).Append(tilt(2, 0.1f)).Append(tilt(0, 0.05f));
    _jumpEffectTween = tween::LocalJump(node, RestPosition, 0.25f, 1, 0.2f).Eased(Ease::InOutSine);
}

}  // namespace vintral
