#pragma once

#include "game/Game.h"
#include "game/board/grid/CellModes.h"

namespace vintral {

class BlockChainModel;
class BlockChainParent;
class BobbinParent;
class BrokenBoxParent;
class CompassParent;
class CompassSprite;
class ConveyorController;
class FlipGateParent;
class GridModel;
class HatchParent;
class Lastic;
class MagnetParent;
class MovingObstacleParent;
class PinParent;
class PipeParent;
class UndergroundParent;
class WickerBoxParent;
class ZipperBagParent;

/// One cell of the board. It holds at most one bobbin, says whether a path can cross it and whether its bobbin can
/// leave, and is where obstacles attach. The obstacle operations are in links/, a file to a family.
class GridCell final : public Component, public CellModes {
public:
    using BobbinColor = vintral::BobbinColor;
    using Direction = vintral::Direction;

    /// A tile with a hidden bobbin of its own.
    static Ref<GridCell> Build(Node& parent);

    /// Set even while the bobbin is hidden, until the cell is freed.
    Ref<BobbinParent> bobbinParent;
    Ref<GridModel> gridModel;
    BobbinColor bobbinColor = BobbinColor::Pink;
    /// The bobbin can be tapped now.
    bool isAvailable = false;
    /// The cell has been given a bobbin.
    bool isActive = false;
    /// Column from the left and row from the bottom.
    int x = 0;
    int y = 0;
    std::vector<Ref<HatchParent>> hatchParents;
    Ref<MagnetParent> magnetParent;
    bool isMagnetCell = false;

    // The bobbin and occupancy.

    void Init(int bobbinId, bool isQuestion, bool isIce);
    void SetPosition(int column, int row);
    void ActivateTheBobbinWithId(int id);
    void ActivateBobbin();
    void DisabledBobbin();
    void ActivateTheBobbinParent();
    void DisableTheBobbinParent();
    /// A bobbin has been moved here.
    void SetBobbinParent(Ref<BobbinParent> bobbin);
    void SetBobbinParentNull() { bobbinParent = nullptr; }
    Ref<BobbinParent> GetBobbinParent() const { return bobbinParent; }
    bool HasShownBobbin() const;
    /// Its own, a conveyor's or a loop's.
    bool HoldsAnyBobbin() const { return bobbinParent || _conveyorBobbinParent || _loopBobbinParent; }
    /// False also drops the bobbin. A blocked cell under a flip gate stays occupied.
    void SetIsOccupied(bool isOccupied);
    /// A conveyor cell works it out from where the belt's bobbin really stands.
    bool GetIsOccupied();
    int GetBobbinId() const { return _bobbinColorId; }
    void SetBobbinId(int id) { _bobbinColorId = id; }
    bool GetIsLocked() const { return _isLocked; }
    void SetIsLocked(bool locked) { _isLocked = locked; }
    void IncreaseBlockerCount() { ++_blockerCount; }
    void DecreaseBlockerCount() { --_blockerCount; }
    void SetBlockerCount(int count) { _blockerCount = count; }
    int GetBlockerCount() const { return _blockerCount; }

    // Reachability.

    /// Opens or closes the bobbin, trusting an earlier "available" unless told not to.
    void IsPathAvailableToAnyTarget(bool isAvailableSetForceFalse, bool zipperBagControl);
    /// Always searches, and opens no wicker box.
    void IsPathAvailableToAnyTargetGeneralControl();
    bool GetIsPathAvailableToAnyTarget();
    bool OnlyAvailableControl();
    bool GetIsOpenCell() const { return _isOpenCell; }
    void SetIsOpenCell() { _isOpenCell = true; }
    void SetIsNotOpenCell() { _isOpenCell = false; }

    // Locks, chains and pins.

    bool GetIsKeyCell() const { return _isKeyCell; }
    void SetIsKeyCell(bool key) { _isKeyCell = key; }
    bool GetIsLockedForChainDown() const { return _isLockedForChainDown; }
    void SetIsLockedForChainDown(bool locked) { _isLockedForChainDown = locked; }
    void SetMainChain();
    void SetLinkedChain(Ref<GridCell> gridCell);
    void SetIsLinkedChain(bool isLinkedChain);
    void DecreaseLinkedChainCount();
    bool GetIsMainChain() const { return _isMainChain; }
    void SetIsMainChain(bool isMainChain) { _isMainChain = isMainChain; }
    bool GetIsLinkedChain() const { return _isLinkedChain; }
    void SetBlockChainBobbin();
    void SetBlockChainNeighbour(bool isNeighbour, Ref<BlockChainParent> chain, Ref<BlockChainModel> piece);
    /// Breaks the chain pieces that reach this cell, and says whether there were any.
    bool ReleaseBlockChains();
    bool GetIsBlockChainCell() const { return _isBlockChainCell; }
    bool GetIsBlockChain() const { return _isBlockChainCell; }
    void SetIsBlockChain(bool isBlockChain) { _isBlockChainCell = isBlockChain; }
    bool GetIsBlockChainNeighbour() const { return _isChainBlockNeighbour; }
    const std::vector<Ref<BlockChainParent>>& GetBlockChainParents() const { return _blockChainParents; }
    const std::vector<Ref<BlockChainModel>>& GetBlockChainModels() const { return _blockChainModels; }
    void SetPinParent(Ref<PinParent> pinParent) { _pinParents.push_back(pinParent); }
    const std::vector<Ref<PinParent>>& GetPinParent() const { return _pinParents; }
    bool GetIsPinParentCell() const { return _isPinParentCell; }
    void SetIsPinParentCell(bool isPinParentCell) { _isPinParentCell = isPinParentCell; }
    /// The pins that hang on this cell stay while its pipe or belt has another bobbin for it.
    bool ArePinsHeld() const;
    void OpenPins();

    // Special bobbins.

    void SetStuckBobbin();
    bool GetIsStuck() const { return _isStuck; }
    void SetIsStuck(bool isStuck) { _isStuck = isStuck; }
    Ref<Lastic> GetCurrentLastic() const { return _currentLastic; }
    void SetColorSwitcher();
    void SetHalfBobbin(float eulerY);
    void SetMergeBobbin();
    void SetPaintBrushBobbin();
    void SetHyperactiveBobbin();
    void SetLayeredBobbin();
    void SetZipperBag(bool openTheBag);
    bool GetIsZipperBagCell() const;
    Ref<ZipperBagParent> GetZipperBagParent() const;
    bool IsZipperBagClosed() const;

    // Pipes, boxes and hatches.

    std::vector<Ref<BobbinParent>> SetPipeBobbins(const std::vector<int>& bobbinIds);
    Ref<PipeParent> SetPipeModel(Vec3 targetCellPosition, const std::vector<Ref<BobbinParent>>& bobbinParents);
    /// For a cell that has just been freed. True when the pipe has refilled it.
    bool PipeControl();
    Ref<PipeParent> GetActivePipeParent() const { return _activePipeParent; }
    void SetPipeParameter(Ref<PipeParent> pipeModel) { _activePipeParent = pipeModel; }
    int GetBobbinParentCountForPipe() const { return Count(_bobbinParentsForPipe); }
    void SetWickerBox();
    bool GetIsWickerBox() const { return _isWickerBox; }
    void SetIsWickerBox(bool wickerBox) { _isWickerBox = wickerBox; }
    Ref<WickerBoxParent> GetWickerBoxParent() const { return _wickerBoxParent; }
    void SetHatchBobbin();
    void SetIsHatch(bool isHatch, Ref<HatchParent> hatchParent, Ref<HatchParent> targetHatchParent);
    /// True when a hatch has refilled the cell, or the cell waits for one.
    bool HatchControl(bool isPathAvailableCell);
    Ref<HatchParent> GetHatchParent() const { return _hatchParent; }
    void SetHatchParent(Ref<HatchParent> hatchParent) { _hatchParent = hatchParent; }
    Ref<HatchParent> GetMainHatchParent() const { return _mainHatchParent; }
    int GetHatchCount() const { return _hatchCount; }
    void SetBrokenBox();
    void SetNeighborBrokenBox(bool isNeighborBroken, Ref<BrokenBoxParent> brokenBoxParent);
    void BreakNeighborBrokenBoxes();
    void BrokenBoxControlForConveyor(bool isPathAvailableCell);
    bool GetIsBrokenBox() const { return _isBrokenBox; }
    void SetIsBrokenBoxParent(bool isBrokenBox) { _isBrokenBox = isBrokenBox; }
    Ref<BrokenBoxParent> GetBrokenBoxParent() const { return _brokenBoxParent; }
    const std::vector<Ref<BrokenBoxParent>>& GetNeighborBrokenBoxParents() const { return _neighborBrokenBoxParents; }
    bool GetIsNeighborBrokenBox() const { return _isNeighborBrokenBox; }

    // Conveyors and loops.

    void SetConveyor();
    void SetEndCellOfTheConveyor(Ref<ConveyorController> conveyorController);
    void SetEndCellOfTheConveyorController(Ref<ConveyorController> conveyorController);
    void SetActiveConveyorController();
    void SetNullActiveEndCellOfTheConveyorController();
    void ConveyorControl(bool isEndCellOfTheConveyorControl);
    Ref<BobbinParent> GetConveyorBobbinParent() const { return _conveyorBobbinParent; }
    void SetConveyorBobbinParent(Ref<BobbinParent> bobbin) { _conveyorBobbinParent = bobbin; }
    bool GetIsConveyorCell() const { return _isConveyorCell; }
    void SetIsConveyorCell(bool isConveyorCell) { _isConveyorCell = isConveyorCell; }
    bool GetIsEndCellOfTheConveyor() const { return _isEndCellOfTheConveyor; }
    Ref<ConveyorController> GetActiveConveyorController() const { return _activeConveyorController; }
    void SetIsLoopCell(bool isLoop, Ref<GridCell> loopCell);
    void LoopInit();
    void LoopMove();
    /// Forgets a bobbin that the loop has carried away.
    void BobbinParentControlForLoopMechanic();
    bool GetIsLoopCell() const { return _isLoopCell; }
    bool GetIsLoopModeAvailable() const { return _isLoopModeAvailable; }
    void SetIsLoopModeAvailable(bool available) { _isLoopModeAvailable = available; }
    Ref<BobbinParent> GetLoopBobbinParent() const { return _loopBobbinParent; }
    void SetLoopBobbinParent(Ref<BobbinParent> bobbin) { _loopBobbinParent = bobbin; }

    // Compasses, flip gates, magnets and moving obstacles.

    void SetCompass();
    void IncreaseCompassCount(Ref<CompassParent> compassParent);
    void DecreaseCompassCount(Ref<CompassParent> compassParent);
    void SetCompassSprite(Ref<CompassSprite> compassSprite);
    void SetCompassSprites(Ref<CompassSprite> compassSprite);
    void DisabledCompassCell();
    int GetCompassCount() const { return _compassCount; }
    Ref<CompassSprite> GetCompassSprite() const { return _compassSprite; }
    bool GetIsCompassCell() const { return _isCompassCell; }
    Ref<CompassParent> GetCompassParent() const { return _mainCompassParent; }
    void SetFlipGate();
    void CloseForFlipGate();
    void OpenForFlipGate();
    bool GetIsFlipGateCell() const { return _isFlipGateCell; }
    void SetTrueIsFlipGateCell() { _isFlipGateCell = true; }
    void SetMagnet(Ref<MagnetParent> magnet, Ref<GridCell> targetCell, bool isMagnet);
    bool GetIsMagnet() const { return isMagnetCell; }
    Ref<MagnetParent> GetMagnetParent() const { return magnetParent; }
    void SetMovingObstacleMode();
    bool GetIsSlinkyActive() const { return _isSlinkyActive; }
    void SetIsSlinkyActive(bool isSlinkyActive) { _isSlinkyActive = isSlinkyActive; }

    // Underground areas.

    void SetUndergroundParent(Ref<UndergroundParent> undergroundParent);
    /// Counts this cell as cleared. True when that has made its area rise.
    bool UndergroundControl();
    void UndergroundOpenControl();
    void UndergroundMoveUpControl();
    /// The cell belongs to an area that has not risen yet.
    bool IsLowered() const { return node.Position().y != 0; }
    bool GetIsUndergroundAvailable() const { return _isUndergroundAvailable; }
    Ref<UndergroundParent> GetUndergroundParent() const { return _undergroundParent; }

    // Level editing. A removal takes the obstacle off the cell and out of the grid record.

    static std::vector<Ref<GridCell>> GetGridCellsForLevelEditor();
    void ResetGridCell(bool callingFromCreateUnderground = false);
    void DisabledPipeMode();
    void DisabledStuckMode();
    void DisabledLockMode();
    void DisabledWickerBoxMode();
    void DisabledConveyorMode();
    void DisabledColorSwitcherMode();
    void DisabledDoubleBobbinMode();
    void DisabledZipperBagMode();
    void DisabledIceMode();
    void DisabledQuestionMode();
    void DisabledHatchMode();
    void DisabledHalfBobbinMode();
    void DisabledPaintedBobbinMode();
    void DisabledMergeBobbinMode();
    void DisabledBrokenBoxMode();
    void DisabledLoopMode();
    void DisabledCompassMode();
    void DisabledHyperactiveBobbinMode();
    void DisabledMovingObstacleMode();
    void DisabledBlockChainBobbinMode();
    void DisabledLayeredBobbinMode();
    void RebuildFlipGate();
    void RemoveFlipGate();
    void SetMagnetToNullForEditor();
    void SetIsOccupiedForLevelEditor(bool isOccupied) { _isOccupied = isOccupied; }

private:
    void OnCreate() override;

    bool IsBlockedByFlipGate() const { return _isFlipGateCell && _blockerCount > 0; }
    bool SearchPath();
    void ReviewEmptyCell();
    /// A locked cell is occupied and unavailable whatever the search says. True when it is locked.
    bool HoldIfLocked();
    /// Makes the cell available, frees it of a hidden bobbin, and says whether there is a bobbin to open.
    bool MarkOpen();
    void CloseBobbinForLostPath();
    void CloseUnreachableBobbin(bool isForced);
    /// Lets the box hand out its bobbins, and says whether that has removed it.
    bool OpenWickerBox();
    Ref<GridCell> ConveyorBackwardCell() const;
    bool HasBobbinOnBeltBehind() const;
    void EndCellConveyorControl(bool isEndCellOfTheConveyorControl);
    void PaintCompassSprites(bool isRed);
    void RaiseBobbin();
    int EditorIndex();
    void StripHalfBobbin();
    void StripLoop();

    int _bobbinColorId = NoColor;
    bool _isOccupied = false;
    /// The cell has been reachable at some time.
    bool _isOpenCell = false;
    bool _isLocked = false;
    /// Obstacles lying on the cell. It may go below 0, which counts as none.
    int _blockerCount = 0;

    /// The cell's hidden bobbin carries a key, handed over once the free cell can be reached.
    bool _isKeyCell = false;
    bool _isLockedForChainDown = false;
    bool _isMainChain = false;
    bool _isLinkedChain = false;
    int _linkedChainCount = 0;
    Ref<GridCell> _mainGridCellChain;
    bool _isBlockChainCell = false;
    bool _isChainBlockNeighbour = false;
    std::vector<Ref<BlockChainParent>> _blockChainParents;
    std::vector<Ref<BlockChainModel>> _blockChainModels;
    bool _isPinParentCell = false;
    std::vector<Ref<PinParent>> _pinParents;

    bool _isStuck = false;
    Ref<Lastic> _currentLastic;

    Ref<PipeParent> _activePipeParent;
    std::vector<Ref<BobbinParent>> _bobbinParentsForPipe;
    bool _isWickerBox = false;
    Ref<WickerBoxParent> _wickerBoxParent;
    int _hatchCount = 0;
    /// The hatch that serves this cell, and the one that stands on it.
    Ref<HatchParent> _hatchParent;
    Ref<HatchParent> _mainHatchParent;
    bool _isBrokenBox = false;
    Ref<BrokenBoxParent> _brokenBoxParent;
    bool _isNeighborBrokenBox = false;
    int _neighborBrokenBoxCount = 0;
    std::vector<Ref<BrokenBoxParent>> _neighborBrokenBoxParents;

    bool _isConveyorCell = false;
    bool _isEndCellOfTheConveyor = false;
    Ref<BobbinParent> _conveyorBobbinParent;
    Ref<ConveyorController> _activeConveyorController;
    Ref<ConveyorController> _initialConveyorController;
    /// A second belt that ends here.
    Ref<ConveyorController> _activeEndCellOfTheConveyorController;
    bool _isLoopCell = false;
    /// False while a loop step leaves the cell empty.
    bool _isLoopModeAvailable = true;
    Ref<GridCell> _loopCell;
    Ref<BobbinParent> _loopBobbinParent;

    bool _isCompassCell = false;
    int _compassCount = 0;
    /// Set only while the cell lies underground.
    Ref<CompassParent> _compassParent;
    Ref<CompassParent> _mainCompassParent;
    /// The compass that last released the cell; no other may cover it.
    Ref<CompassParent> _currentCompassParent;
    Ref<CompassSprite> _compassSprite;
    std::vector<Ref<CompassSprite>> _compassSprites;
    bool _isFlipGateCell = false;
    Ref<FlipGateParent> _activeFlipGateParent;
    bool _isSlinkyActive = false;
    Ref<MovingObstacleParent> _movingObstacleParent;

    bool _isUndergroundAvailable = false;
    Ref<UndergroundParent> _undergroundParent;
};

}  // namespace vintral
