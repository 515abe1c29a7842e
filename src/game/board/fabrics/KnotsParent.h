#pragma once

#include "game/board/fabrics/FabricRecords.h"
#include "game/board/fabrics/Knot.h"

namespace vintral {

class BobbinParent;
class ChainPoints;
class GridCell;
class KeyModel;
class LockedSlotParent;
class LockModel;
class RainbowFabricParent;

class KnotsParent;
using RowList = std::vector<Ref<KnotsParent>>;

/// One row of a fabric. It may be locked, carry a key, hide its colours, wait in a garage, or start a rainbow or
/// layered block.
class KnotsParent final : public Component {
public:
    /// Rows are counted as this wide whatever the level file says.
    static constexpr int KnotsInRow = 5;
    /// Rainbow, layered and hidden rows come in blocks of this many.
    static constexpr int RowsInBlock = 4;
    static constexpr int KnotsInBlock = KnotsInRow * RowsInBlock;
    static constexpr float KnotSpacing = 0.2f;
    /// How much room a garage takes from the rows behind it.
    static constexpr float GarageDepth = 0.8f;

    using KnotControl = fabric::KnotControl;
    struct LockMode {
        std::vector<Ref<GridCell>> gridCellsWithKey;
        RowList knotsParentsWithKey;
        LockColor color{};
    };
    struct GarageMode {
        std::vector<KnotControl> knotControls;
    };
    struct LayeredFabricControl {
        bool isActive = false;
        int layerCount = 0;
    };

    static Ref<KnotsParent> Build(Node& parent);

    std::vector<KnotControl> knotControls;
    bool isQuestion = false;
    bool isRainbowFabric = false;
    LayeredFabricControl layeredFabricControl;
    LockMode lockMode;
    GarageMode garageMode;
    /// The row's place in its fabric, counted from the front.
    int currentIndex = 0;
    std::vector<int> knotIds;

    // Knots.

    void AddKnot(Ref<Knot> knot);
    const KnotList& GetKnots();
    void SetKnotsForTestMode() { GetKnots(); }
    int GetTotalKnotCount() const { return _totalKnotCount; }
    void DecreaseTotalKnotCount() { --_totalKnotCount; }
    void SetCurrentIndex(int index) { currentIndex = index; }
    void SetKnotHandler(Ref<KnotHandler> knotHandler) { _knotHandler = knotHandler; }
    Ref<KnotHandler> GetKnotHandler() const { return _knotHandler; }
    /// Makes `child` a part of this row, at `offset` with its z counted from the row's knots.
    void Attach(Node& child, Vec3 offset);

    // Showing and moving.

    /// Hides the row, and says so, when `z` is too far back to be seen.
    bool ZValueControl(float z);
    void SetActiveTrue();
    void MoveDown();
    /// Lifts the row, once, when a knot is pulled from it out of turn.
    void SetYValue();
    bool GetIsFree() const { return _isFree; }
    /// Puts the row at `z` at once; its steps count from there.
    void SetCurrentPositionZValue(float z);

    // Locks and keys.

    void SetLockModel(const fabric::LockAndKeyMode& lockAndKeyMode);
    void SetIsKeyCell(Ref<GridCell> lockedCell);
    void SetIsKeyKnot(Ref<KnotsParent> lockedKnotsParent, int materialId);
    void SetIsKeySlot(Ref<LockedSlotParent> lockedSlotParent);
    void SetChainPointsKey(Ref<ChainPoints> chainPoints, int materialId, Ref<KeyModel> keyModel);
    void SetKeyPosition();
    /// Sends the row's key to its lock.
    void MoveContainsKey();
    bool GetIsLocked() const { return _isLocked; }
    void SetIsLocked(bool isLocked) { _isLocked = isLocked; }
    Ref<LockModel> GetLockModel() const { return _lockModel; }
    bool GetIsContainsKey() const { return _isContainsKey; }
    void SetCurrentLockedBobbinParent(Ref<BobbinParent> bobbinParent) { _currentLockedBobbinParent = bobbinParent; }
    Ref<BobbinParent> GetCurrentLockedBobbinParent() const { return _currentLockedBobbinParent; }

    // Hidden colours and rainbow blocks.

    void SetQuestionMark(Ref<QuestionMark> questionMark);
    Ref<QuestionMark> GetQuestionMark() const { return _questionMark; }
    void QuestionMarkControl();
    void SetRainbowFabric(Ref<RainbowFabricParent> rainbowFabricParent, RowList knotsParents,
                          bool useQuestionKnotStyle);
    /// Uncovers the block that this row starts, in the colour of a waiting bobbin if the level can spare it.
    void OpenRainbowFabric();
    void SetColorForRainbowFabric(int bobbinId);
    static bool ActiveBobbinIdControl(Ref<BobbinParent> bobbinParent);

    // Layers.

    void SetLayeredFabric(RowList knotsParents, int layerCount, Ref<KnotHandler> knotHandler);
    /// True for the copies that lie on a layered block, not for the block's own rows.
    bool GetIsLayeredFabric() const { return _isLayeredFabric; }
    void SetIsLayeredFabric(bool isLayered) { _isLayeredFabric = isLayered; }

    // Garages.

    void SetGarage(fabric::GarageModeControl& item);
    void SetKnotParentsPositionForGarageMode();
    void MoveDownForGarageMode(float garageZ);
    void MoveDownForCloseGarage();
    void CloseGarageMode();
    bool GetIsGarageMode() const { return _isGarageMode; }
    void SetIsGarageMode(bool isGarageMode) { _isGarageMode = isGarageMode; }
    void SetIsGarageModeControlForCloseGarageTime(bool skipNextStep) { _garageModeControl = skipNextStep; }

    // Level design.

    void ChangeKnotsMaterial();
    void SetKnotControlForLevelDesign();
    void SetQuestionKnot();
    /// Marks the row as holding a garage and shows a small one, without making its rows.
    void SetGarageForLevelDesign(const fabric::GarageModeControl& item);
    /// Marks the row as starting a layered block and labels it, without making its layers.
    void SetLayeredFabricForLevelDesign(int layerCount);
    void DisabledLockMode();
    void DisabledGarageMode();
    void DisabledLayeredFabric();

private:
    struct NextLayeredFabricParentControl {
        Ref<Knot> knot;
        Ref<LayeredFabricParent> layeredFabricParent;
    };

    void StepForward(int rows);
    void TakeKey(int materialId);
    void InitKey(int materialId, float idleDelay);
    void GiveKeyToCell(int cellIndex, int materialId);
    void GiveKeyToRow(int handlerIndex, int rowIndex, int materialId);
    Ref<LayeredFabricParent> AddLayerLabel(int number);
    Ref<KnotsParent> CopyAsLayer(int layer);
    void ForgetInRecord(auto list, auto rowIndex) const;

    KnotList _knots;
    bool _isLayeredFabric = false;
    float _currentPositionZValue = 0;
    Ref<QuestionMark> _questionMark;
    std::vector<Ref<QuestionMark>> _questionMarks;
    bool _isFree = false;
    bool _isContainsKey = false;
    Ref<KeyModel> _keyModel;
    /// The key's colour while it waits for the row to be shown.
    int _activeKeyMaterialId = -1;
    Ref<GridCell> _lockedCell;
    Ref<KnotsParent> _lockedKnotsParent;
    bool _isChainPointsKey = false;
    bool _isSlotKey = false;
    Ref<LockedSlotParent> _lockedSlotParent;
    Ref<ChainPoints> _chainPoints;
    bool _isLocked = false;
    bool _isGarageMode = false;
    bool _garageModeControl = false;
    Ref<LockModel> _lockModel;
    Ref<KnotHandler> _knotHandler;
    float _startKeyAnimateDuration = 0;
    Ref<BobbinParent> _currentLockedBobbinParent;
    int _totalKnotCount = KnotsInRow;
    Ref<RainbowFabricParent> _rainbowFabricParent;
    RowList _rainbowFabricParents;
    RowList _layeredFabricParents;
    Tween _moveDownTween;
    bool _isGarageMoveActive = false;
    bool _notAgainQuestionMarkControl = false;
    bool _isAddedGpu = false;
};

}  // namespace vintral
