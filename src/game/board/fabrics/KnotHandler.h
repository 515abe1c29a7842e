#pragma once

#include "game/board/fabrics/KnotsParent.h"

namespace vintral {

class GarageParent;
class KnotHandlerData;

/// One fabric: rows of knots that leave in a snaking order from the front, while the rest moves up behind them.
class KnotHandler final : public Component {
public:
    /// What GetFirstKnotId says of an empty fabric.
    static constexpr int NoKnot = -2;
    /// Asks Shuffle for whichever colour it finds.
    static constexpr int AnyColor = -1;

    /// An empty fabric with its record; KnotHandlerData::Apply fills it.
    static Ref<KnotHandler> Build(Node& parent);

    /// How many of the counted knots the running share-out has claimed.
    int currentTakeCount = 0;

    // Building.

    Ref<KnotHandlerData> GetData() const { return data; }
    void CreateKnots();
    /// How far building and starting have moved the fabric from its stored place.
    Vec3 OwnShift() const { return _ownShift; }
    /// Puts the knots in taking order and dresses them as the record says.
    void SortList();
    void CenterKnotHandler();
    /// A new row under this fabric, in no list yet.
    Ref<KnotsParent> CreateRow();
    /// A new knot in `row`, in no list yet.
    Ref<Knot> CreateKnot(KnotsParent& row, int column, float z);
    void AddKnot(Ref<Knot> knot) { _listOfAllKnots.push_back(knot); }
    void AddKnotWithInsert(int insertIndex, Ref<Knot> knot);
    void AddDisabledParents(Ref<KnotsParent> parent) { _disabledKnotsParents.push_back(parent); }
    void KnotsParentDataControl();
    void LockAndKeyModeDataControl();

    // Queries.

    /// Every knot left, in taking order.
    const KnotList& GetKnots() const { return _listOfAllKnots; }
    /// Every row, emptied ones too, front first.
    const RowList& GetKnotParents() const { return _activeKnotsParent; }
    int GetFirstKnotId() const;
    Ref<KnotsParent> GetFirstKnotsParent() const;
    bool GetFirstKnotsParentIsLocked() const;
    int GetActiveKnotCountValue() const { return _activeKnotsCount; }
    int GetCurrentTargetKnotFirstIndex() const { return _targetKnotFirstIndex; }
    /// A rope is taking knots from this fabric.
    bool GetIsContinue() const { return _isContinue; }
    void SetIsContinue(bool isContinue) { _isContinue = isContinue; }
    /// True the first time only.
    bool DecreaseTotalHandler() { return !std::exchange(notAgain, true); }

    // Counting and sending.

    /// Counts the run of the bobbin's colour at the front.
    void CalculateActiveKnotCount(Ref<BobbinParent> bobbinParent);
    /// Counts the next run of the bobbin's colour wherever it lies, or with `isForce` all that is left of it.
    int CalculateActiveKnotCountWithForce(Ref<BobbinParent> bobbinParent, bool isSetLastIndexZero, bool isForce);
    int GetCalculateActiveKnotCount();
    void MoveWithTarget(int targetCount, Ref<BobbinParent> bobbinParent, bool isLastRope);
    void MoveWithForceTarget(int targetCount, Ref<BobbinParent> bobbinParent);
    void MoveWithForceTargetForReverse(int targetCount, Ref<BobbinParent> bobbinParent);
    void MoveWithForceTargetForRainbowYarn(int targetCount, Ref<BobbinParent> bobbinParent);

    // Removal and movement.

    void RemoveKnot(Ref<Knot> knot);
    void MoveDown();
    /// Steps the rows from the first index up to the second; -1 means to the end.
    void MoveDownKnotsParent(int currentKnotParentIndex, int endKnotParentIndex);
    void OpenDisabledParent();
    void SetCurrentPositionZValue(float z) { _currentPositionZValue = z; }

    // Hidden colours and rainbow blocks.

    void QuestionDataControl();
    Ref<QuestionMark> GetQuestionMark();
    void AddActiveQuestionMark(Ref<QuestionMark> questionMark) { _activeQuestionMarks.push_back(questionMark); }
    void CloseQuestionMark();
    void RemoveQuestionMark(Ref<QuestionMark> questionMark);
    void QuestionKnotControl(int index);
    void QuestionKnotControlForKnotParentsMove(int index);
    void CheckRainbowFabricIndexes(int spriteIndex, bool useQuestionKnotStyle);
    /// As CalculateActiveKnotCountWithForce, over the rows that are out of view.
    int CalculateRainbowFabric(int knotId, bool isSetLastIndexZero, bool isForce);
    /// Gives `knotId` to the hindmost knots of the bobbin's colour; false when there is none.
    bool ChangeColorForRainbowFabric(int targetCount, int knotId, int targetBobbinId);

    // Layers and garages.

    void CheckLayeredFabricIndexes();
    void GarageModeDataControl();
    void AddActiveGarageParent(Ref<GarageParent> garageParent) { _activeGarageParents.push_back(garageParent); }
    void RemoveActiveGarageParent(Ref<GarageParent> garageParent);
    void AddKnotsParentForGarageMode(int index, const RowList& knotsParents, KnotList knots);
    /// A garage has put rows into this fabric, whether or not it is still there.
    bool GetGarageIsActive() const { return _garageIsActive; }
    int GetActiveGarageParentCount() const { return Count(_activeGarageParents); }

    // Shuffle.

    /// Swaps the colour of the front group with one further back, `targetId` if it can. 1 when a swap started, else 0.
    int Shuffle(int targetId);
    void GetFrontKnotGroup(KnotList& frontKnotsGroup) const;
    void GetTargetKnotGroup(const KnotList& frontKnotsGroup, bool questionKnotIsFree, int targetId);

    // Footage.

    /// The footage mode in which a fabric makes all its steps at once, when the rope ends.
    static bool CollectsSteps();
    void MoveDownForBestCreativeMode();
    void OpenAllDisabledParentsForCreative();
    void ChangePositionForCreative(float value);

private:
    enum class From { Front, Back };

    void OnStart() override;
    int CountRun(int knotId, bool restart, bool isForce, bool (*inReach)(const KnotsParent&));
    KnotList ReserveOutOfTurn(int targetCount, int knotId, From end);
    void SendAlongRope(KnotList knots, Ref<BobbinParent> bobbinParent);
    Routine DeliverRainbowYarn(KnotList knots, Ref<BobbinParent> bobbinParent);
    void CloseGap(KnotsParent& emptiedRow, bool atFront);
    void StepForward(int rows);
    void RenumberRows();
    int RevealRun(int index);
    /// The row at an index from the level file; false, with a complaint, when there is none.
    Ref<KnotsParent> StoredRow(int index, std::string_view purpose) const;
    /// Empty, with a complaint, when the fabric has no whole block there.
    RowList BlockAt(int firstRow, std::string_view purpose) const;
    int PickShuffleStart(int groupSize, int frontId, int targetId) const;
    Routine RecolorTargetGroup(KnotList group);
    Routine RecolorFrontGroup(KnotList group);

    Ref<KnotHandlerData> data;
    Vec3 _ownShift{0};
    KnotList _listOfAllKnots;
    /// The rows that began out of view.
    RowList _disabledKnotsParents;
    RowList _activeKnotsParent;
    RowList _layeredKnotsParents;
    bool _isContinue = false;
    float _currentPositionZValue = 0;
    int _activeKnotsCount = 0;
    int _targetKnotFirstIndex = 0;
    std::vector<Ref<QuestionMark>> _activeQuestionMarks;
    std::vector<Ref<GarageParent>> _activeGarageParents;
    Tween _moveDownTween;
    int multiplierMoveDown = 0;
    int _lastKnotIndex = 0;
    int _disabledParentIndex = 0;
    bool _notAgainReverse = false;
    bool _notControl = false;
    bool notAgain = false;
    KnotList _frontKnotsGroup;
    KnotList _targetKnotsGroup;
    int _activeCount = 0;
    bool _garageIsActive = false;
};

using FabricList = std::vector<Ref<KnotHandler>>;

/// Orders knots front row first, snaking: left to right, then right to left.
void SortIntoTakingOrder(KnotList& knots);
/// Orders rows by where their first knot lies, front first.
void SortFrontToBack(RowList& rows);
void SortLeftToRight(FabricList& fabrics);

}  // namespace vintral
