#include "playtest/board/Foresight.h"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/core/Lists.h"
#include "game/board/grid/BobbinColor.h"

using namespace engine;
using vintral::NoColor;

namespace playtest {
namespace {

constexpr int KnotsOfABobbin = 60;
/// Taps looked ahead, the first among them. More finds little that the next tap's look does not, and costs much.
constexpr int TapsAhead = 3;
/// A bobbin whose colour is not known yet: it takes a place and draws nothing.
constexpr int UnknownColor = -2;
constexpr long Won = std::numeric_limits<int>::max();
constexpr long Stuck = -Won;
/// Below any row that is stuck after some taps.
constexpr long Refused = Stuck - 1;
/// A free place outweighs any count of knots, and a colour that the fronts want and can be tapped is worth a block.
constexpr long PlaceWorth = 10'000;
constexpr long WantedWorth = 20;

/// The row, the fabrics and the board, with no time in them: each landed bobbin draws at once what the fronts offer
/// it, and a tapped cell opens its plain neighbours to the top row as it frees.
class Row {
public:
    Row(const BoardView& board, int width) : _slots(board.slots), _width(width) {
        for (int i = 0; i < Count(board.fabrics); ++i) {
            const std::vector<BoardView::Run>& fabric = board.fabrics[i];
            for (const BoardView::Run& run : fabric) _knotsLeft += run.knots;
            // Kept back to front, so that the front run is taken off the end. What opens a locked one is not
            // foreseen.
            _fabrics.emplace_back();
            if (!Contains(board.lockedFabrics, i)) _fabrics.back().assign(fabric.rbegin(), fabric.rend());
        }
        for (const BoardView::Cell& cell : board.cells) {
            const bool isHidden = Contains(cell.marks, std::string("hidden"));
            _cells.push_back({.color = isHidden ? UnknownColor : cell.color,
                              .isFree = cell.color == NoColor && cell.marks.empty(),
                              .isPlain = cell.color >= 0 && cell.marks.empty(),
                              .isOpen = cell.tappable});
        }
        // Without the board's shape, nothing is foreseen to open.
        if (_width <= 0 || Count(_cells) % _width != 0) _width = 0;
    }

    const std::vector<int> Open() const {
        std::vector<int> open;
        for (int i = 0; i < Count(_cells); ++i) {
            if (_cells[i].isOpen) open.push_back(i);
        }
        return open;
    }
    int ColorOf(int cell) const { return _cells[cell].color; }

    /// False when no place is free.
    bool Tap(int cell) {
        const auto free = std::ranges::find(_slots, NoColor, &BoardView::Slot::color);
        if (free == _slots.end()) return false;
        free->color = _cells[cell].color;
        free->knots = 0;
        _cells[cell] = {.color = NoColor, .isFree = true};
        Uncover();
        DrawAll();
        return true;
    }

    long Score(int tapsMade) const {
        if (_knotsLeft == 0) return Won;
        const int free = FreePlaces();
        if (free == 0 && !CanDraw()) return Stuck + tapsMade;
        std::set<int> wanted;
        for (const Cell& cell : _cells) {
            if (cell.isOpen && IsAnyFront(cell.color)) wanted.insert(cell.color);
        }
        return free * PlaceWorth + _knitted + WantedWorth * Count(wanted);
    }

private:
    struct Cell {
        int color = NoColor;
        bool isFree = false;
        /// A bobbin with nothing on it or over it.
        bool isPlain = false;
        bool isOpen = false;
    };

    /// Opens the plain bobbins beside the free cells that reach the top row.
    void Uncover() {
        if (_width == 0) return;
        std::vector<bool> reached(_cells.size());
        std::vector<int> next;
        for (int i = 0; i < _width; ++i) {
            if (_cells[i].isFree) next.push_back(i);
        }
        for (const int i : next) reached[i] = true;
        while (!next.empty()) {
            const int i = next.back();
            next.pop_back();
            const int x = i % _width;
            for (const int j : {i - _width, i + _width, x > 0 ? i - 1 : -1, x + 1 < _width ? i + 1 : -1}) {
                if (j < 0 || j >= Count(_cells) || reached[j]) continue;
                if (_cells[j].isPlain) _cells[j].isOpen = true;
                if (!_cells[j].isFree) continue;
                reached[j] = true;
                next.push_back(j);
            }
        }
        // A bobbin of the top row needs no way.
        for (int i = 0; i < _width; ++i) _cells[i].isOpen |= _cells[i].isPlain;
    }

    int FreePlaces() const { return static_cast<int>(std::ranges::count(_slots, NoColor, &BoardView::Slot::color)); }

    static bool IsFront(const std::vector<BoardView::Run>& fabric, int color) {
        return !fabric.empty() && fabric.back().color == color;
    }
    bool IsAnyFront(int color) const {
        return std::ranges::any_of(_fabrics, [&](const auto& fabric) { return IsFront(fabric, color); });
    }

    bool CanDraw() const {
        return std::ranges::any_of(_slots, [&](const BoardView::Slot& slot) { return IsAnyFront(slot.color); });
    }

    /// Until nothing more is drawn; the fullest bobbins are offered knots first, as in the game.
    void DrawAll() {
        for (bool hasDrawn = true; hasDrawn;) {
            hasDrawn = false;
            std::vector<BoardView::Slot*> inTurn;
            for (BoardView::Slot& slot : _slots) {
                if (slot.color >= 0) inTurn.push_back(&slot);
            }
            std::ranges::stable_sort(inTurn, std::greater{}, &BoardView::Slot::knots);
            for (BoardView::Slot* slot : inTurn) hasDrawn |= Draw(*slot);
        }
    }

    /// Evenly from every front of its colour.
    bool Draw(BoardView::Slot& slot) {
        int fronts =
            static_cast<int>(std::ranges::count_if(_fabrics, [&](const auto& f) { return IsFront(f, slot.color); }));
        if (fronts == 0) return false;
        while (fronts > 0 && slot.knots < KnotsOfABobbin) {
            const int share = std::max((KnotsOfABobbin - slot.knots) / fronts, 1);
            for (std::vector<BoardView::Run>& fabric : _fabrics) {
                if (!IsFront(fabric, slot.color) || slot.knots == KnotsOfABobbin) continue;
                const int knots = std::min({share, fabric.back().knots, KnotsOfABobbin - slot.knots});
                slot.knots += knots;
                _knitted += knots;
                _knotsLeft -= knots;
                if ((fabric.back().knots -= knots) == 0) {
                    fabric.pop_back();
                    // The run behind has another colour, or it is drawn on the next offer.
                    --fronts;
                }
            }
        }
        if (slot.knots == KnotsOfABobbin) {
            slot.color = NoColor;
            slot.knots = 0;
        }
        return true;
    }

    std::vector<std::vector<BoardView::Run>> _fabrics;
    std::vector<BoardView::Slot> _slots;
    std::vector<Cell> _cells;
    int _width = 0;
    int _knotsLeft = 0;
    int _knitted = 0;
};

/// The taps worth trying from here: each that opens something, and one of each colour of the rest, which are alike.
std::vector<std::pair<int, Row>> Choices(const Row& row) {
    std::vector<std::pair<int, Row>> choices;
    std::set<int> alike;
    const std::vector<int> open = row.Open();
    for (const int cell : open) {
        Row next = row;
        if (!next.Tap(cell)) continue;
        const bool opens = Count(next.Open()) >= Count(open);
        if (!opens && !alike.insert(row.ColorOf(cell)).second) continue;
        choices.emplace_back(cell, std::move(next));
    }
    return choices;
}

long BestAhead(const Row& row, int tapsMade) {
    const long now = row.Score(tapsMade);
    if (tapsMade == TapsAhead || now == Won || now < 0) return now;
    long best = Refused;
    for (const auto& [cell, next] : Choices(row)) best = std::max(best, BestAhead(next, tapsMade + 1));
    // With nothing more to tap, the row is judged as it stands.
    return best == Refused ? now : best;
}

/// How many knots lie before the first of this colour, in the fabric where it comes soonest.
int KnotsBefore(const BoardView& board, int color) {
    int soonest = std::numeric_limits<int>::max();
    for (const std::vector<BoardView::Run>& fabric : board.fabrics) {
        int knots = 0;
        for (const BoardView::Run& run : fabric) {
            if (run.color == color) {
                soonest = std::min(soonest, knots);
                break;
            }
            knots += run.knots;
        }
    }
    return soonest;
}

}  // namespace

std::vector<int> RankTaps(const BoardView& board, int width, const std::vector<int>& plan) {
    const Row row(board, width);
    std::vector<long> worth(board.cells.size(), Refused);
    for (const int cell : row.Open()) {
        Row next = row;
        if (next.Tap(cell)) worth[cell] = BestAhead(next, 1);
    }
    const std::vector<int> byTheFronts = RankByTheFronts(board);
    const auto frontsRank = [&](int cell) { return std::ranges::find(byTheFronts, cell) - byTheFronts.begin(); };
    const auto planned = [&](int cell) { return std::ranges::find(plan, cell) - plan.begin(); };
    // What keeps the most places free comes first; among equals, the solution's order, then the most knitted, then
    // the fronts.
    std::vector<int> open = row.Open();
    std::ranges::stable_sort(open, {}, [&](int cell) {
        const long places = worth[cell] < 0 ? worth[cell] : worth[cell] / PlaceWorth;
        return std::tuple(-places, planned(cell), -worth[cell], frontsRank(cell));
    });
    return open;
}

std::vector<int> RankByTheFronts(const BoardView& board) {
    std::vector<int> open;
    for (const BoardView::Cell& cell : board.cells) {
        if (cell.tappable) open.push_back(cell.index);
    }
    // A colour that already waits in a slot for its knots would only wait beside it.
    const auto waits = [&](int color) {
        return std::ranges::any_of(board.slots, [&](const BoardView::Slot& slot) { return slot.color == color; }) &&
               KnotsBefore(board, color) > 0;
    };
    std::ranges::stable_sort(open, {}, [&](int cell) {
        const int color = board.cells[cell].color;
        return std::pair(waits(color), KnotsBefore(board, color));
    });
    return open;
}

}  // namespace playtest
