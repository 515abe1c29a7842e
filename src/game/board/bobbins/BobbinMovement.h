#pragma once

#include "game/Game.h"

namespace vintral {

class BobbinParent;
class ConveyorController;
class GridCell;
class HatchParent;
class Slot;
class WickerBoxParent;

/// Moves a bobbin into a slot or from cell to cell, and animates it while it sits in a slot.
class BobbinMovement final : public Component {
public:
    /// Where ropes aim. They stay behind in the slot once the bobbin has landed.
    Ref<Node> leftPos;
    Ref<Node> rightPos;
    Ref<Node> middlePos;
    /// The spool hangs under it while the bobbin is in a slot.
    Ref<Node> centerPoint;

    static Ref<BobbinMovement> BuildOn(Node& bobbin, Node& spool);

    Ref<Node> GetCenterPoint() const { return centerPoint; }
    Ref<Slot> GetTargetSlot() const { return _targetSlot; }

    // Into a slot.

    void MoveBobbin(Ref<BobbinParent> bobbinParent, Ref<Slot> targetSlot);
    void MoveForDoubleBobbin(Ref<BobbinParent> bobbinParent, Ref<Slot> targetSlot);
    void MoveReviveSlot(Ref<BobbinParent> bobbinParent, Ref<Slot> targetSlot);
    /// Joins the tapped half, `currentBobbinParent`, with the half that waits in a slot.
    void MergeHalfBobbins(Ref<BobbinParent> targetBobbinParent, Ref<BobbinParent> currentBobbinParent);
    void StartJump(bool withChangeRotate);
    void InstantJump();
    void DoubleBobbinControl();
    void PositionsSetNull();

    // From cell to cell.

    /// `currentCell` is the cell it leaves; none for a bobbin that enters the belt.
    void JumpToNewCellForConveyor(Ref<GridCell> gridCell, Ref<BobbinParent> bobbinParent, Ref<GridCell> currentCell,
                                  Ref<ConveyorController> conveyorController);
    void MoveForLoopCell(Ref<GridCell> gridCell, Ref<BobbinParent> bobbinParent);
    /// `duration` is the delay before the jump.
    void JumpToNewCellForHatchMode(Ref<GridCell> gridCell, Ref<BobbinParent> bobbinParent, float duration,
                                   Ref<HatchParent> hatchParent);
    void JumpToNewCellForWickerBox(Ref<GridCell> gridCell, Ref<BobbinParent> bobbinParent, float duration,
                                   Ref<WickerBoxParent> wickerBoxParent);
    void OpenForPipe(Ref<BobbinParent> bobbinParent, bool isAvailableCell, Ref<GridCell> gridCell);

    // In a slot.

    void StartRotate();
    void KillRotate(bool shouldDecreaseScale);
    void IncreaseScale();
    void DecreaseScale();
    /// The sway that says a booster can pick this bobbin.
    void CenterPointAnimateControl(bool enabled);

    // The shadow.

    Ref<Node> GetShadowObject() const { return shadowObject; }
    void OpenShadowObject() { shadowObject->SetActive(true); }
    void CloseShadowObject() { shadowObject->SetActive(false); }
    void SetHalfBobbin() { SwitchShadow(shadowObjectHalf); }
    void SetMergeBobbin() { SwitchShadow(shadowObjectMerge); }

private:
    void LeaveGrid(Ref<BobbinParent> bobbinParent, Ref<Slot> targetSlot);
    void Land();
    void SettleInSlot();
    void JoinHalves(Ref<BobbinParent> whole);
    void StepOnto(Ref<GridCell> gridCell, Ref<BobbinParent> bobbinParent);
    void CarryLock(Ref<GridCell> gridCell, Ref<GridCell> leftCell);
    void StopWobble(Ref<GridCell> gridCell);
    void ComeOutOnto(Ref<GridCell> gridCell, Ref<BobbinParent> bobbinParent);
    Tween JumpOntoCell();
    void JumpToNewCellForHatchInvoke();
    void JumpToNewCellForWixkerBoxInvoke();
    void SwitchShadow(Ref<Node> shadow);
    Routine Shake();
    Routine Sway();

    Ref<Node> shadowObject;
    Ref<Node> shadowObjectHalf;
    Ref<Node> shadowObjectMerge;
    /// Seconds for one turn.
    float rotateSpeed = 1;
    Ref<BobbinParent> _bobbinParent;
    Ref<Slot> _targetSlot;
    Tween _rotateTween;
    Tween _centerRotateTween;
    Tween _scaleTween;
    Tween _centerPointTween;
    bool _hasStartedRotation = false;
    bool _isCenterPointAnimating = false;
    Ref<WickerBoxParent> _wickerBoxParent;
};

}  // namespace vintral
