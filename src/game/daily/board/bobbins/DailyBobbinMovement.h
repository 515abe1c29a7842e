#pragma once

#include "game/Game.h"

namespace vintral::DailyPuzzleSystem {

class DailyBobbinParent;
class DailyGridCell;
class DailySlot;

/// How a daily spool moves: its flights into a slot and a revive slot, its hop along its column, and its spin and
/// wobble while ropes feed it.
class DailyBobbinMovement final : public Component {
public:
    Ref<Node> GetCenterPoint() const { return centerPoint; }
    void MoveBobbin(Ref<DailyBobbinParent> bobbinParent, Ref<DailySlot> targetSlot, Action onComplete);
    void MoveBobbinToReviveSlot(Ref<DailyBobbinParent> bobbinParent, Ref<DailySlot> targetSlot, Action onComplete);
    void JumpToCell(Ref<DailyGridCell> targetCell, Action onComplete = {});
    void StartRotate();
    void KillRotate(bool shouldDecreaseScale);
    void IncreaseScale();
    void DecreaseScale();

    Ref<Node> centerPoint;
    Ref<Node> shadowObject;
    Ref<Node> model;
    /// Seconds a turn.
    float rotateSpeed = 1;

private:
    void Lift();
    void Land(Ref<DailyBobbinParent> bobbinParent, Ref<DailySlot> targetSlot, Action onComplete);
    void Pulse(float to, float seconds);
    Routine Wobble();

    Tween _scaleTween;
    Tween _rotateTween;
    Tween _tiltTween;
    Tween _cellTween;
    bool _hasStartedRotation = false;
    RoutineHandle _wobble;
};

}  // namespace vintral::DailyPuzzleSystem
