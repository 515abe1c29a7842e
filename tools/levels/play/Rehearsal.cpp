#include "levels/play/Rehearsal.h"

#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/slots/SlotManager.h"
#include "game/foundation/LevelStats.h"
#include "game/levels/format/LevelKinds.h"
#include "levels/Recipe.h"
#include "levels/play/Sitting.h"
#include "levels/review/Inspection.h"

using namespace vintral;
using playtest::BoardView;

namespace levels {
namespace {

/// With real fabrics, this many bobbins that have been tapped may not be complete yet.
constexpr int CompletionLag = 3;
constexpr int NoMove = -1;

Level StageFor(const Recipe& recipe, const Draft& draft) {
    playtest::LevelText stage = draft.Records();
    for (const auto& [color, knots] : KnotsWanted(stage.grid)) stage.AddFabric(std::vector<int>(knots, color));
    for (playtest::LevelText::Object& object : stage.objects) {
        if (object.oId != LevelKind::Cloth) continue;
        Json target = object.members["clothTargetControls"].Items().at(0);
        target.Set("Amount", *target["Amount"].AsInt() + CompletionLag);
        object.members.Set("clothTargetControls", Json::Array().Add(target));
    }
    return {recipe.id, stage.Write(recipe.id)};
}

const BobbinParent* BobbinOn(int cell) {
    return GridManager::Instance()->GetAllGridCells().at(cell)->bobbinParent.Get();
}

KnotsByColor KnotsLeft(const BoardView& board) {
    KnotsByColor knots;
    for (const std::vector<BoardView::Run>& fabric : board.fabrics) {
        for (const BoardView::Run& run : fabric) knots[run.color] += run.knots;
    }
    return knots;
}

/// Merge bobbins take a third each, and count when the last has.
int BobbinsToFill(int knots) {
    return (knots + KnotsInBobbin - 1) / KnotsInBobbin;
}

/// Chooses the moves of a rehearsal, and writes down what each of them did.
class Rehearser {
public:
    Rehearser(const Recipe& recipe, const Draft& draft, RandomGenerator& random)
        : _draft(draft), _random(random), _digging(1 + (100 - recipe.wins) / 25.0) {}

    int Choose(const BoardView& board, const std::vector<int>& open) {
        _before = board;
        _movesBefore = LevelStats::GetInt("move_count");
        _room = static_cast<int>(std::ranges::count(board.slots, NoColor, &BoardView::Slot::color)) -
                Count(SlotManager::Instance()->GetActivePaintBrushSlots());

        int best = open.front();
        double bestDraw = -1;
        for (const int cell : open) {
            _openedBy.try_emplace(BobbinOn(cell), LastMove());
            const double draw = Appeal(cell) * _random.NextDouble();
            if (draw > bestDraw) best = cell;
            bestDraw = std::max(draw, bestDraw);
        }
        _opener = _openedBy.at(BobbinOn(best));
        _openBefore.clear();
        for (const int cell : open) _openBefore.push_back(BobbinOn(cell));
        return best;
    }

    void Note(int cell) {
        Plan::Move move{.cell = cell, .color = _before.cells[cell].color, .room = _room};
        move.slotsTaken = LevelStats::GetInt("move_count") - _movesBefore;
        const std::vector<int> fills = FillsSinceChoice(move.color);
        if (move.slotsTaken > 1) {
            for (const int color : fills) move.spools.push_back({color});
        } else if (!fills.empty()) {
            move.spools.push_back(fills);
        }
        _plan.moves.push_back(move);
        _openers.push_back(_opener);
    }

    std::optional<Plan> Finish() {
        if (Count(_plan.moves) > Plan::MostMoves) return std::nullopt;
        for (int i = 0; i < Count(_plan.moves); ++i) Link(i);
        return _plan;
    }

private:
    int LastMove() const { return Count(_plan.moves) - 1; }

    /// Harder levels dig on where they have begun. The parts of one bobbin go together, and colours take turns.
    double Appeal(int cell) const {
        const BobbinParent& bobbin = *BobbinOn(cell);
        const int color = _before.cells[cell].color;
        if (bobbin.GetIsHalfBobbin() || bobbin.GetIsMergeBobbin()) {
            const auto holds = [&](const BoardView::Slot& slot) { return slot.color == color; };
            const auto isEmpty = [](const BoardView::Slot& slot) { return slot.color == NoColor; };
            if (std::ranges::any_of(_before.slots, holds)) return 100;
            return std::ranges::all_of(_before.slots, isEmpty) ? 0.7 : 0.01;
        }
        if (_plan.moves.empty()) return 1;
        // One that has been out of reach since it was first seen may not get many more chances.
        if (_openedBy.at(&bobbin) < LastMove() && !Contains(_openBefore, &bobbin)) return 5;
        return (_openedBy.at(&bobbin) == LastMove() ? std::sqrt(_digging) : 1) *
               (color == _plan.moves.back().color ? 0.5 : 1);
    }

    /// The colours of the bobbins that have been filled, the tapped one first.
    std::vector<int> FillsSinceChoice(int tappedColor) const {
        KnotsByColor left = KnotsLeft(BoardView::Read());
        std::vector<int> fills;
        for (const auto& [color, knots] : KnotsLeft(_before)) {
            const int filled = BobbinsToFill(knots) - BobbinsToFill(left[color]);
            fills.insert(color == tappedColor ? fills.begin() : fills.end(), filled, color);
        }
        return fills;
    }

    /// A bobbin that one neighbour uncovered could have been uncovered by the last bobbin of any other.
    void Link(int move) {
        const MoveSet bit = MoveSet(1) << move;
        if (_openers[move] == NoMove) {
            _plan.openAtStart |= bit;
            return;
        }
        Plan::Move& opener = _plan.moves[_openers[move]];
        opener.opens |= bit;
        std::vector<int> neighbors = _draft.Neighbors(_plan.moves[move].cell);
        if (!Contains(neighbors, opener.cell)) return;
        for (int other = LastMove(); other >= 0; --other) {
            if (Remove(neighbors, _plan.moves[other].cell)) _plan.moves[other].opens |= bit;
        }
    }

    const Draft& _draft;
    RandomGenerator& _random;
    double _digging;
    Plan _plan;
    /// The move after which each bobbin could first be tapped; and the same for each move of the plan.
    std::map<const BobbinParent*, int> _openedBy;
    std::vector<int> _openers;

    // As it was when the move was chosen.
    BoardView _before;
    int _movesBefore = 0;
    int _room = 0;
    int _opener = NoMove;
    std::vector<const BobbinParent*> _openBefore;
};

}  // namespace

std::optional<Plan> Rehearse(const Recipe& recipe, const Draft& draft, RandomGenerator& random) {
    Rehearser rehearser(recipe, draft, random);
    Sitting sitting(StageFor(recipe, draft), Sitting::Slots::BasicOnly);
    const Sitting::Outcome outcome =
        sitting.PlayOut(std::bind_front(&Rehearser::Choose, &rehearser), std::bind_front(&Rehearser::Note, &rehearser));
    return outcome == Sitting::Outcome::Won ? rehearser.Finish() : std::nullopt;
}

}  // namespace levels
