#pragma once

#include "game/Game.h"
#include "game/foundation/Singleton.h"

namespace vintral {

class BobbinColorSwitcher;
class BobbinParent;
class BrokenBoxParent;
class ClothParent;
class CompassParent;
class ConveyorController;
class FlipGateParent;
class GridCell;
class HyperactiveParent;
class KeyModel;
class KnotHandler;
class KnotsParent;
class MagnetParent;
class MovingObstacleParent;
class PipeParent;
class Slot;
class UndergroundParent;

/// Where a level's obstacles find each other, and what the board calls after a tap, a completion or a revive. A count
/// is not its list's size: a control does nothing while the count is below 1. The code is in coordinator/, by topic.
class LevelMechanicManager final : public Singleton<LevelMechanicManager> {
public:
    using Cells = std::vector<Ref<GridCell>>;
    using Bobbins = std::vector<Ref<BobbinParent>>;

    static Ref<LevelMechanicManager> Build(Node& parent);

    // New objects for pipes, hatches and wicker boxes.

    Ref<PipeParent> GetPipeParent();
    Ref<BobbinParent> GetBobbinParent();

    // Cloths.

    void AddActiveClothParent(Ref<ClothParent> clothParent);
    /// It stays listed until the running ClothControl ends.
    void RemoveActiveClothParent(Ref<ClothParent> clothParent);
    void ClothControl(int bobbinId);

    // Keys that wait for their locks, and keys in flight.

    void AddPendingKeyModel(Ref<KeyModel> keyModel, Ref<KnotsParent> lockedKnotsParent);
    /// Only parks the key: the locked bobbin sends it on when its box opens.
    void KeyModelMovePendingPosForBrokenBox(Ref<KeyModel> keyModel);
    /// Sends off the parked keys of the row that is now at the fabric's front.
    void PendingKeyModelsControl(Ref<KnotHandler> knotHandler);
    void IncreaseOrDecreaseTheNumberOfMovingKeys(bool increase);
    int GetNumberOfMovingKeys() const { return _theNumberOfMovingKeys; }

    // Half bobbins.

    void AddActiveHalfBobbinParentsInBoard(Ref<BobbinParent> bobbinParent);
    void RemoveActiveHalfBobbinParentsInBoard(Ref<BobbinParent> bobbinParent);
    /// For a tapped half: gives the other half when that waits in a slot, or else lists this one as waiting.
    Ref<BobbinParent> AddActiveHalfBobbinParentAndControl(Ref<BobbinParent> bobbinParent);
    /// The tapped half has found no slot after all.
    void ReturnHalfBobbinToBoard(Ref<BobbinParent> bobbinParent);
    /// A half of this colour waits in a slot.
    bool ControlHalfBobbinForStuckMode(Ref<BobbinParent> bobbinParent) const;
    void IncreaseActiveMergedHalfBobbinCount() { ++_activeMergedHalfBobbinCount; }
    void DecreaseActiveMergedHalfBobbinCount() { --_activeMergedHalfBobbinCount; }
    int GetActiveMergedHalfBobbinCount() const { return _activeMergedHalfBobbinCount; }
    /// False while two halves can still join, or are joining.
    bool FailureControlForHalfBobbinMode() const;

    // Merge bobbins.

    void MergeBobbinControl(Ref<BobbinParent> bobbinParent);
    /// Starts the groups that are ready. True tells a landing bobbin not to fetch knots yet.
    bool PendingMergeControl();
    int GetActivePendingMergeCount() const { return _pendingMergeCount; }

    // Painted slots.

    void AddPaintedSlot(Ref<Slot> slot);
    void RemovePaintedSlot(Ref<Slot> slot);
    void PaintedSlotControl(int bobbinId);
    int GetActivePaintedSlotCount() const { return _activePaintedSlotsCount; }

    // Colour switchers, hyperactive bobbins and broken boxes.

    void AddBobbinColorSwitcher(Ref<BobbinColorSwitcher> bobbinColorSwitcher);
    void RemoveBobbinColorSwitchers(Ref<BobbinColorSwitcher> bobbinColorSwitcher);
    void BobbinColorSwitcherControl();
    void AddPendingHyperactiveParent(Ref<HyperactiveParent> hyperactiveParent);
    void RemovePendingHyperactiveParent(Ref<HyperactiveParent> hyperactiveParent);
    void ControlPendingHyperactiveParent();
    void ControlHyperBobbinsForReviveTime();
    void AddBrokenBoxParents(Ref<BrokenBoxParent> brokenBoxParent);
    void RemoveBrokenBoxParents(Ref<BrokenBoxParent> brokenBoxParent);
    void ControlBrokenBoxForUnderground();

    // Conveyors.

    void AddActiveConveyorController(Ref<ConveyorController> conveyorController);
    /// Only the first since the tap is kept.
    void SetTappedConveyorController(Ref<ConveyorController> conveyorController);
    Ref<ConveyorController> GetTappedConveyorController() const { return _tappedConveyorController; }
    void SetNullTappedConveyorController() { _tappedConveyorController = nullptr; }
    void ControlConveyorControllerAgainForUndergroundMode();

    // Loops.

    void SetLoopMechanic(const Cells& loopCells, bool isReverseDirection);
    /// From the top left cell.
    static Cells SortCellsClockwise(const Cells& loopCells);
    void AddActiveLoopGridCell(const Cells& loopCells);
    void ControlActiveLoopGridCells();
    void SetFalseIsMovingLoopMechanic();
    bool GetIsMovingLoopMechanic() const { return _isMovingLoopMechanic; }
    void SetIsMovingLoopMechanic(bool isMoving) { _isMovingLoopMechanic = isMoving; }

    // Compasses.

    void AddActiveCompass(Ref<CompassParent> compassParent);
    void RemoveCompassParent(Ref<CompassParent> compassParent);
    void ControlActiveCompass();
    void CompassTargetCellControlForUnderground();
    void DisabledCompassParentForRevive();
    /// Looks a moment later whether compasses hold the last bobbins fast, and then fails the level.
    void FailureControlForCompassParent();
    void CancelFailureControlForCompassParentInvoke();
    void FailureControlForCompassParentInvoke();
    void FailureControlForCompassParentForReviveTime();

    // Flip gates and magnets.

    void AddActiveFlipGateParent(Ref<FlipGateParent> flipGateParent);
    void RemoveActiveFlipGateParent(Ref<FlipGateParent> flipGateParent);
    void ControlActiveFlipGateParent();
    int GetActiveFlipGateParentCount() const { return _activeFlipGateParentsCount; }
    void AddActiveMagnetParent(Ref<MagnetParent> magnetParent);
    void RemoveActiveMagnetParent(Ref<MagnetParent> magnetParent);
    void ActiveMagnetControl(Ref<GridCell> gridCell);
    void ChangeCellForMagnetWithUndergroundMechanic();

    // Moving obstacles.

    void AddMovingObstacleParent(Ref<MovingObstacleParent> movingObstacleParent);
    void RemoveMovingObstacleParent(Ref<MovingObstacleParent> movingObstacleParent);
    void MovingObstacleParentControl(Ref<GridCell> gridCell);
    void ControlMovingObstacleForUndergroundOpen();
    void StuckControlForMovingObstacle();
    void StuckControlForCompassWithSlinkyMechanic(Ref<GridCell> targetCell);
    void DisabledAllMovingObstacleParents();

    // Underground areas.

    void AddUndergroundParent(Ref<UndergroundParent> undergroundParent);
    void SetClearUndergroundParents() { _undergroundParents.clear(); }
    std::vector<Ref<UndergroundParent>> GetUndergroundParents();
    void AddPendingUndergroundParent(Ref<UndergroundParent> undergroundParent);
    /// It stays listed until the next PendingUndergroundParentControl.
    void RemovePendingUndergroundParent(Ref<UndergroundParent> undergroundParent);
    void PendingUndergroundParentControl();
    void SetUndergroundParentIsActive() { _undergroundParentIsActive = true; }
    bool GetIsUndergroundParentActive() const { return _undergroundParentIsActive; }

private:
    struct PendingMergeBobbinsControl {
        Bobbins _pendingMergeBobbins;
    };
    struct LoopGridCell {
        Cells loopGridCells;
    };

    void Park(Ref<KeyModel> keyModel, Ref<KnotsParent> lockedKnotsParent);
    void StepParkingSpot(int steps);
    Routine DeliverParkedKeys(Ref<KnotHandler> knotHandler);
    Ref<BobbinParent> WaitingHalfOf(int bobbinId) const;
    bool HasSlotForHalf(int bobbinId) const;
    bool StartMerge(const Bobbins& group);
    bool DoesAnyCompassHoldABobbin() const;
    bool AreCompassesStuck() const;

    std::vector<Ref<ClothParent>> activeClothParents;
    std::vector<Ref<ClothParent>> removedActiveClothParents;
    int _activeClothParentsCount = 0;

    std::vector<Ref<KeyModel>> pendingKeyModels;
    std::vector<Ref<KeyModel>> completedPendingKeyModels;
    /// Parked while a delivery was under way.
    std::vector<Ref<KeyModel>> waitingPendingKeyModels;
    std::vector<Ref<Node>> pendingKeyModelsTransforms;
    int _pendingKeyModelsTransformIndex = 0;
    int _pendingKeyModelsCount = 0;
    int _theNumberOfMovingKeys = 0;
    bool _isPendingKeyCheckActive = false;

    Bobbins _activeHalfBobbinParentsInBoard;
    Bobbins _activeHalfBobbinParentsInSlot;
    int _activeHalfBobbinParentsBoardCount = 0;
    int _activeHalfBobbinParentsSlotCount = 0;
    int _activeMergedHalfBobbinCount = 0;

    /// Not yet in a group. The count also takes in the groups that have not started.
    Bobbins _activeMergeBobbinParentsInSlot;
    int _activeMergeBobbinParentsSlotCount = 0;
    std::vector<PendingMergeBobbinsControl> _pendingMergeBobbinsControl;
    int _pendingMergeCount = 0;

    std::vector<Ref<Slot>> _paintedSlots;
    int _activePaintedSlotsCount = 0;
    std::vector<Ref<BobbinColorSwitcher>> bobbinColorSwitchers;
    int _bobbinColorSwitchersCount = 0;
    /// Tapped, but there was no slot.
    std::vector<Ref<HyperactiveParent>> _pendingHyperactiveParents;
    int _pendingHyperactiveParentsCount = 0;
    std::vector<Ref<BrokenBoxParent>> _brokenBoxParents;
    int _activeBrokenBoxParentsCount = 0;

    std::vector<Ref<ConveyorController>> _activeConveyorControllers;
    Ref<ConveyorController> _tappedConveyorController;
    std::vector<LoopGridCell> _activeLoopGridCells;
    int _activeLoopGridCellsCount = 0;
    bool _isMovingLoopMechanic = false;
    std::vector<Ref<CompassParent>> _activeCompassParents;
    int _activeCompassParentsCount = 0;
    std::vector<Ref<FlipGateParent>> _activeFlipGateParents;
    int _activeFlipGateParentsCount = 0;
    std::vector<Ref<MagnetParent>> _activeMagnetParents;
    int _activeMagnetParentsCount = 0;
    std::vector<Ref<MovingObstacleParent>> _activeMovingObstacleParents;
    int _activeMovingObstacleParentsCount = 0;

    std::vector<Ref<UndergroundParent>> _undergroundParents;
    std::vector<Ref<UndergroundParent>> _pendingUndergroundParents;
    int _pendingUndergroundParentsCount = 0;
    bool _undergroundParentIsActive = false;
};

void InstallMechanics(Node& root);

}  // namespace vintral
