// Building a fabric, and moving it up as its rows empty.

#include "game/board/fabrics/KnotHandler.h"

#include "game/board/fabrics/KnotHandlerData.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/foundation/config/LocalRemoteManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/save/Prefs.h"
#include "game/levels/format/LevelContext.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/garage/GarageParent.h"

namespace vintral {
namespace {

/// The stitch model is off centre by this much.
constexpr float CenteringShift = 0.045f;
/// Hidden colours and rainbow blocks open when they are this many knots from the front.
constexpr int RevealLead = 2;

/// Within its fabric, so that a rotated fabric sorts like any other.
float DepthOf(const Knot& knot) {
    // CreateKnot puts the depth into the knot's own z, so the row's z alone would not tell new
    // rows apart.
    return knot.GetKnotsParent()->node.LocalPosition().z + knot.node.LocalPosition().z;
}

}  // namespace

// Orders knots by depth, with the direction alternating from row to row: two rows with x at 0, 1,
// 2 come out as 0, 1, 2, then 2, 1, 0. Each knot must already have its row, which DepthOf reads.
void SortIntoTakingOrder(KnotList& knots) {
    // A tall fabric has hundreds of knots: read each one's place once.
    struct Place {
        float depth;
        float x;
        Knot* knot;
    };
    std::vector<Place> places;
    for (const Ref<Knot>& knot : knots) places.push_back({DepthOf(*knot), knot->node.LocalPosition().x, knot.Get()});
    SortBy(places, [](const Place& place) { return std::pair(place.depth, place.x); });

    bool rightToLeft = false;
    for (auto row = places.begin(); row != places.end(); rightToLeft = !rightToLeft) {
        // A row ends at the first depth that differs at all. Knots of one row need exactly equal
        // depths, or the row would split and the rows behind it would change direction.
        const auto next =
            std::find_if(row, places.end(), [&](const Place& place) { return place.depth != row->depth; });
        if (rightToLeft) std::reverse(row, next);
        row = next;
    }
    for (size_t i = 0; i < places.size(); ++i) knots[i] = places[i].knot;
}

// A row's depth is read from its first knot, so each row must hold at least one.
void SortFrontToBack(RowList& rows) {
    SortBy(rows, [](const Ref<KnotsParent>& row) { return DepthOf(*row->GetKnots().at(0)); });
}

void SortLeftToRight(FabricList& fabrics) {
    SortBy(fabrics, [](const Ref<KnotHandler>& fabric) { return fabric->node.Position().x; });
}

Ref<KnotHandler> KnotHandler::Build(Node& parent) {
    return Assemble<KnotHandler>(parent, "KnotHandler", [](KnotHandler& handler, Node& node) {
        handler.data = node.Add<KnotHandlerData>();
        handler.data->knotHandler = handler;
    });
}

// The shift comes before _currentPositionZValue is read, since StepForward counts down from that
// local depth. Knots are created here only in level test mode.
void KnotHandler::OnStart() {
    const LocalRemoteManager& tuning = *LocalRemoteManager::Instance();
    node.SetPosition(node.Position() - Vec3(0, 0, tuning.knotsHandlerDecreaseZValue));
    _ownShift.z -= tuning.knotsHandlerDecreaseZValue;
    _currentPositionZValue = node.LocalPosition().z;
    KnotManager::Instance()->AddKnotHandler(this);
    if (IsLevelTestMode()) CreateKnots();
    if (tuning.isSpecialEditorBuild && Prefs::GetInt("SpecialLevelState") == 0) OpenAllDisabledParentsForCreative();
}

// Rows are made from the farthest to the nearest, so AddDisabledParents receives them back to
// front, and OpenDisabledParent later turns that list round. Sorting has to precede numbering, so
// that index 0 is the front row.
void KnotHandler::CreateKnots() {
    _listOfAllKnots.clear();
    _activeKnotsParent.clear();
    for (int n = data->gridHeight - 1; n >= 0; --n) {
        const float depth = LocalRemoteManager::Instance()->knotGridZIncreaseValue * float(n);
        const Ref<KnotsParent> row = CreateRow();
        _activeKnotsParent.push_back(row);
        for (int column = 0; column < data->gridWidth; ++column) AddKnot(CreateKnot(*row, column, depth));
        if (row->ZValueControl(depth)) AddDisabledParents(row);
    }
    SortFrontToBack(_activeKnotsParent);
    RenumberRows();
    SortList();
    node.SetLocalPosition(node.LocalPosition() + Vec3(CenteringShift, 0, 0));
    _ownShift.x += CenteringShift;
}

Ref<KnotsParent> KnotHandler::CreateRow() {
    const Ref<KnotsParent> row = PoolManager::Instance()->GetKnotsParent();
    row->node.SetParent(node, false);
    row->SetKnotHandler(this);
    return row;
}

Ref<Knot> KnotHandler::CreateKnot(KnotsParent& row, int column, float z) {
    const Ref<Knot> knot = PoolManager::Instance()->GetKnot();
    knot->SetKnotsParent(row);
    knot->node.SetParent(row.node, false);
    knot->node.SetLocalPosition({KnotsParent::KnotSpacing * float(column), 0, z});
    return knot;
}

void KnotHandler::AddKnotWithInsert(int insertIndex, Ref<Knot> knot) {
    _listOfAllKnots.insert(_listOfAllKnots.begin() + insertIndex, knot);
}

// Needed after a change in the order of _activeKnotsParent, because CloseGap uses currentIndex as
// a position in that list.
void KnotHandler::RenumberRows() {
    for (int i = 0; i < Count(_activeKnotsParent); ++i) _activeKnotsParent[i]->SetCurrentIndex(i);
}

void KnotHandler::SortList() {
    // Layers share the depth of their block and have no colours in the record: sorting again would scramble them.
    if (_listOfAllKnots.empty() || !_layeredKnotsParents.empty()) return;

    // The record lists colours in taking order: with three columns, the fourth id goes to the
    // rightmost knot of the second row. Knots beyond its end get 0.
    SortIntoTakingOrder(_listOfAllKnots);
    for (int i = 0; i < Count(_listOfAllKnots); ++i) {
        _listOfAllKnots[i]->Init(HasIndex(data->knotIds, i) ? data->knotIds[i] : 0, this);
    }
    QuestionDataControl();
    CheckLayeredFabricIndexes();
}

// Columns start at x 0, so five of them span four spacings and the fabric is put at -2 spacings; a
// single column gives 0.
void KnotHandler::CenterKnotHandler() {
    const float x = float(1 - data->gridWidth) * KnotsParent::KnotSpacing / 2;
    node.SetPosition({x, node.Position().y, node.Position().z});
}

int KnotHandler::GetFirstKnotId() const {
    return _listOfAllKnots.empty() ? NoKnot : _listOfAllKnots.front()->GetKnotId();
}

Ref<KnotsParent> KnotHandler::GetFirstKnotsParent() const {
    return _listOfAllKnots.empty() ? nullptr : _listOfAllKnots.front()->GetKnotsParent();
}

bool KnotHandler::GetFirstKnotsParentIsLocked() const {
    const Ref<KnotsParent> row = GetFirstKnotsParent();
    return row && row->GetIsLocked();
}

void KnotHandler::RemoveKnot(Ref<Knot> knot) {
    const int position = IndexOf(_listOfAllKnots, knot);
    // A knot that is no longer listed changes no counts and moves no rows.
    if (position < 0) return;
    const bool atFront = position == 0;
    KnotsParent& row = *knot->GetKnotsParent();

    if (row.GetIsContainsKey()) row.MoveContainsKey();
    Remove(_listOfAllKnots, knot);
    row.DecreaseTotalKnotCount();
    LevelMechanicManager::Instance()->PendingKeyModelsControl(this);

    if (atFront) {
        // A forced pull can have brought a hidden run nearer than the lead.
        for (int index = 0; index <= RevealLead; ++index) QuestionKnotControl(index);
    } else {
        QuestionKnotControlForKnotParentsMove(position + 1);
    }
    // The last knot of the front row is also the first in the list, so atFront here means that the
    // front row has emptied.
    if (row.GetTotalKnotCount() < 1) CloseGap(row, atFront);
    if (_listOfAllKnots.empty()) KnotManager::Instance()->RemoveKnotHandler(this);
}

// Chooses what moves up. If row 4 empties behind the front, a garage at row 6 does the moving,
// while with one at row 2 the rows from 4 on step up themselves. At the front the step is only
// counted, or left to the garage, or taken by the whole fabric. Layers share their block's depth,
// so without a garage to act they leave no gap to close.
void KnotHandler::CloseGap(KnotsParent& emptiedRow, bool atFront) {
    // Only the reveal of a whole block closes a mark; that of a shorter run would otherwise outlive its rows.
    emptiedRow.QuestionMarkControl();

    const Ref<GarageParent> garage = _activeGarageParents.empty() ? nullptr : _activeGarageParents.front();
    if (!atFront) {
        if (garage && garage->GetKnotsParent()->currentIndex > emptiedRow.currentIndex) {
            garage->MoveKnotsParentsWithKnotsParentIndex(emptiedRow.currentIndex);
        } else if (!emptiedRow.GetIsLayeredFabric()) {
            MoveDownKnotsParent(emptiedRow.currentIndex, -1);
        }
    } else if (CollectsSteps()) {
        ++multiplierMoveDown;
    } else if (garage) {
        garage->MoveKnotsParents();
    } else if (!emptiedRow.GetIsLayeredFabric()) {
        MoveDown();
    }
}

void KnotHandler::MoveDown() {
    StepForward(1);
}

// Steps add up in _currentPositionZValue, not in the node's position, so killing an unfinished
// move loses no distance. With rows 0.5 apart, two quick steps from 3 aim at 2.5 and then 2, even
// if the first had only reached 2.8.
void KnotHandler::StepForward(int rows) {
    const LocalRemoteManager& tuning = *LocalRemoteManager::Instance();
    OpenDisabledParent();
    _currentPositionZValue -= float(rows) * tuning.knotGridZIncreaseValue;
    _moveDownTween.Kill();
    _moveDownTween =
        tween::LocalMove(node, Axis::Z, _currentPositionZValue, tuning.knotsHandlerMoveDownSpeed).Eased(Ease::Linear);
}

// Moves single rows and leaves the fabric's own target depth alone. The end is exclusive, and -1
// means the end of the list: 2 and 5 move rows 2, 3 and 4.
void KnotHandler::MoveDownKnotsParent(int currentKnotParentIndex, int endKnotParentIndex) {
    OpenDisabledParent();
    const int end = endKnotParentIndex == -1 ? Count(_activeKnotsParent) : endKnotParentIndex;
    for (int i = currentKnotParentIndex; i < end; ++i) _activeKnotsParent.at(i)->MoveDown();
}

// Opens at most one waiting row per call, nearest first. The list is reversed only on the first
// call, or the order would flip each time. Once the index reaches the end, _notControl turns later
// calls into no-ops; an empty list does so at once.
void KnotHandler::OpenDisabledParent() {
    if (_notControl) return;
    if (!std::exchange(_notAgainReverse, true)) std::ranges::reverse(_disabledKnotsParents);
    if (HasIndex(_disabledKnotsParents, _disabledParentIndex)) {
        _disabledKnotsParents[_disabledParentIndex++]->SetActiveTrue();
    }
    _notControl = _disabledParentIndex >= Count(_disabledKnotsParents);
}

bool KnotHandler::CollectsSteps() {
    return LocalRemoteManager::Instance()->isSpecialEditorBuild && Prefs::GetInt("BestModee") == 1;
}

// Takes the steps that CloseGap counted as one move and resets the count: three emptied front rows
// become a single move of three row depths.
void KnotHandler::MoveDownForBestCreativeMode() {
    StepForward(std::exchange(multiplierMoveDown, 0));
}

void KnotHandler::OpenAllDisabledParentsForCreative() {
    for (const Ref<KnotsParent>& row : _disabledKnotsParents) row->node.SetActive(true);
}

// The value is a world z, while steps are counted in local z, so the target is read back from the
// node.
void KnotHandler::ChangePositionForCreative(float value) {
    node.SetPosition({node.Position().x, node.Position().y, value});
    _currentPositionZValue = node.LocalPosition().z;
}

}  // namespace vintral
