/*
 * Animates a stack of coils with timed routines: a walk onto another cell, a wobble in place and a
 * final collapse. One flag marks a walk, including its further steps, and another marks a wobble.
 * Walk ends by asking the obstacle for another step; if there is none, the flag drops and the
 * stuck checks run. Collapse waits until both flags are down.
 */
#include "game/mechanics/slinky/SlinkyParent.h"

#include "game/board/bobbins/BobbinManager.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/slinky/MovingObstacleParent.h"

namespace vintral {
namespace {

/// Each coil jumps this much higher than the one before.
constexpr float ArcStep = 0.23f;
constexpr float WobbleStep = 0.1f;
constexpr float WalkSeconds = 0.25f;
constexpr float WalkStagger = 0.035f;
constexpr float Stagger = 0.025f;
constexpr float SettleSeconds = 0.25f;
constexpr float RockAngle = 20;
constexpr float RockSeconds = 0.1f;
constexpr float CollapseSeconds = 0.15f;

void Tumble(Node& coil, float height, float arc, Vec3 flip, float seconds) {
    tween::LocalJump(coil, {0, height, 0}, arc, 1, seconds).Eased(Ease::Linear);
    tween::LocalRotate(coil, flip, seconds, Turn::AddLocal).Eased(Ease::Linear);
}

}  // namespace

void SlinkyParent::CirclesParentSetNull(Ref<GridCell> gridCell) {
    Steady();
    for (const Ref<Node>& coil : circles) coil->SetParent(gridCell->node);
}

void SlinkyParent::Steady() {
    for (const Ref<Node>& coil : circles) {
        tween::Kill(coil);
        coil->SetLocalEuler({});
    }
}

void SlinkyParent::Move(Ref<GridCell> gridCell, Vec3 direction) {
    StopAllRoutines();
    _isMoving = true;
    // Stopping the routines may have cut off a wobble before it could clear this flag itself. Left
    // set, it would block later taps and keep Collapse waiting.
    _isTapEffectContinue = false;
    node.SetParent(gridCell->node);
    if (node.IsActive()) StartRoutine(Walk(gridCell, direction));
}

Routine SlinkyParent::Walk(Ref<GridCell> gridCell, Vec3 flip) {
    // The coils must belong to the new cell before they jump, since Tumble aims at a local
    // position above the parent's origin.
    CirclesParentSetNull(gridCell);
    GridManager::Instance()->RecheckAllCells();
    for (int i = 0; i < Count(circles); ++i) {
        HapticManager::Instance()->PlayLight();
        // The top coil leaves first and lands lowest: circles[0] goes to yValues[0] with an arc of
        // 0.23, the seventh to yValues[6] with an arc of 1.61, clearing those already landed.
        Tumble(*circles[i], yValues[i], ArcStep * (i + 1), flip, WalkSeconds);
        co_await Seconds(WalkStagger);
    }
    // The former top coil now lies at the bottom, so the list is turned round to run from the top
    // down again for the next step.
    std::ranges::reverse(circles);
    // With seven coils the last starts at about 0.21 s and lands at 0.46 s. This wait lasts until
    // about 0.495 s, so Steady does not cut its jump short.
    co_await Seconds(SettleSeconds);
    Steady();
    if (!movingObstacleParent->IsMoveContinue()) SetIsMoving(false);
}

void SlinkyParent::SetIsMoving(bool isMoving) {
    _isMoving = isMoving;
    if (isMoving) return;
    LevelMechanicManager::Instance()->StuckControlForMovingObstacle();
    // A walk of several steps can close the last path long after the tap that began it.
    BobbinManager::Instance()->ControlForSlinkyStuckControl();
}

void SlinkyParent::TapEffect() {
    if (_isMoving) {
        HapticManager::Instance()->PlayWarning();
    } else if (!std::exchange(_isTapEffectContinue, true)) {
        HapticManager::Instance()->PlayHeavy();
        StartRoutine(Wobble());
    }
}

Routine SlinkyParent::Wobble() {
    for (int level = 0; level < Count(circles); ++level) {
        // Pairs the lists from the bottom: level 0 takes the last coil and yValues[0], so a coil's
        // jump ends at the height where it rests.
        Node& coil = *circles[Count(circles) - 1 - level];
        tween::LocalJump(coil, {0, yValues[level], 0}, WobbleStep * (level + 1), 1, 3 * RockSeconds)
            .Eased(Ease::Linear);
        const Sequence rock = tween::Sequence(coil);
        for (const float angle : {RockAngle, -RockAngle, 0.0f}) {
            rock.Append(tween::LocalRotate(coil, {0, 0, angle}, RockSeconds).Eased(Ease::Linear));
        }
        co_await Seconds(Stagger);
    }
    co_await Seconds(SettleSeconds);
    _isTapEffectContinue = false;
}

void SlinkyParent::Disabled() {
    if (node.IsActive()) StartRoutine(Collapse());
}

Routine SlinkyParent::Collapse() {
    co_await While([this] { return _isMoving || _isTapEffectContinue; });
    // No wobble may start from now on.
    _isTapEffectContinue = true;
    Steady();
    co_await Seconds(0.02f);
    HapticManager::Instance()->PlayRigid();
    for (int i = 0; i < Count(circles); ++i) {
        Tumble(*circles[i], -0.1f, ArcStep * (i + 1), {180, 0, 0}, CollapseSeconds);
        co_await Seconds(Stagger);
    }
    co_await Seconds(SettleSeconds);
    for (const Ref<Node>& coil : circles) coil->SetActive(false);
}

}  // namespace vintral
