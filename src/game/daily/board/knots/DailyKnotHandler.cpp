/*
 * Keeps the knots of one block in sub-columns, with index 0 at the front, and closes a column up
 * when a knot leaves it. RebuildRuntimeState derives the front positions, the spacing and the knot
 * count from the nodes, and has to run whenever the columns are replaced. RemoveKnot then keeps
 * the count up to date, moves the column down and asks DailyKnotManager to serve the bobbins
 * again.
 */
#include "game/daily/board/knots/DailyKnotHandler.h"

#include "game/daily/board/knots/DailyKnotManager.h"

namespace vintral::DailyPuzzleSystem {
namespace {

/// Closer than this, two knots of a column are taken to share a row.
constexpr float SameRow = 0.0001f;

}  // namespace

void DailyKnotHandler::Initialize(const std::vector<KnotList>& subColumns, float knotSpacing) {
    _subColumns.clear();
    for (const KnotList& knots : subColumns) _subColumns.push_back({knots});
    // Used as the spacing if RebuildRuntimeState finds no two knots to measure it from.
    _knotSpacing = knotSpacing;
    RebuildRuntimeState();
}

void DailyKnotHandler::RebuildRuntimeState() {
    _minKnotLocalZ.assign(_subColumns.size(), 0);
    _totalKnotCount = 0;
    float spacing = std::numeric_limits<float>::max();
    for (size_t column = 0; column < _subColumns.size(); ++column) {
        const KnotList& knots = _subColumns[column].knots;
        // The place that the front of the column closes up to. It isn't measured again when a knot
        // leaves, so the front stays put as the column shrinks.
        if (!knots.empty() && knots.front()) _minKnotLocalZ[column] = knots.front()->node.LocalPosition().z;
        _totalKnotCount += Count(knots);
        for (size_t i = 1; i < knots.size(); ++i) {
            if (!knots[i] || !knots[i - 1]) continue;
            const float step = knots[i]->node.LocalPosition().z - knots[i - 1]->node.LocalPosition().z;
            // The smallest step wins, so a hole in a column doesn't widen the spacing: z values of
            // 0, 0.2 and 0.6 give 0.2.
            if (step > SameRow) spacing = std::min(spacing, step);
        }
    }
    if (spacing != std::numeric_limits<float>::max()) _knotSpacing = spacing;
}

int DailyKnotHandler::GetSubColumnCount(int subCol) const {
    return HasIndex(_subColumns, subCol) ? Count(_subColumns[subCol].knots) : 0;
}

Ref<Knot> DailyKnotHandler::GetKnotAt(int subCol, int depth) const {
    if (!HasIndex(_subColumns, subCol) || !HasIndex(_subColumns[subCol].knots, depth)) return nullptr;
    return _subColumns[subCol].knots[depth];
}

Ref<Knot> DailyKnotHandler::GetFrontKnot(int subCol) const {
    return GetKnotAt(subCol, 0);
}

int DailyKnotHandler::GetFrontKnotId(int subCol) const {
    const Ref<Knot> front = GetFrontKnot(subCol);
    return front ? front->GetKnotId() : -1;
}

// Counts the unbroken run at the front: ids 3, 3, 5, 3 give 2 for colour 3. A null knot ends the
// run, and availability isn't looked at here.
int DailyKnotHandler::GetConsecutiveMatchCount(int subCol, int colorId) const {
    if (!HasIndex(_subColumns, subCol)) return 0;
    int count = 0;
    for (const Ref<Knot>& knot : _subColumns[subCol].knots) {
        if (!knot || knot->GetKnotId() != colorId) break;
        ++count;
    }
    return count;
}

void DailyKnotHandler::RemoveKnot(Ref<Knot> knot) {
    for (int column = 0; column < Count(_subColumns); ++column) {
        KnotList& knots = _subColumns[column].knots;
        const auto found = std::ranges::find(knots, knot);
        if (found == knots.end()) continue;
        knots.erase(found);
        --_totalKnotCount;
        MoveDown(column);
        break;
    }
    const Ref<DailyKnotManager> manager = DailyKnotManager::Instance();
    // An emptied handler leaves the manager's list before the bobbins are served again, so that
    // search no longer meets it.
    if (_totalKnotCount < 1 && manager) manager->RemoveKnotHandler(this);
    if (manager) manager->CheckAllSlotBobbins();
}

void DailyKnotHandler::MoveDown(int subCol) {
    if (!HasIndex(_subColumns, subCol)) return;
    const Ref<DailyKnotManager> manager = DailyKnotManager::Instance();
    const float seconds = manager ? manager->MoveDownSpeed() : 0.25f;
    const KnotList& knots = _subColumns[subCol].knots;
    for (int depth = 0; depth < Count(knots); ++depth) {
        if (!knots[depth]) continue;
        Node& knot = knots[depth]->node;
        // Ends a move still under way from an earlier removal, which would otherwise pull the knot
        // towards its old depth.
        tween::Kill(knot);
        // With the front at z = 0 and a spacing of 0.2, the knot at depth 2 goes to 0.4.
        tween::LocalMove(knot, Axis::Z, _minKnotLocalZ[subCol] + _knotSpacing * float(depth), seconds)
            .Eased(Ease::InOutSine);
    }
}

}  // namespace vintral::DailyPuzzleSystem
