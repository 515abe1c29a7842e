/*
 * Play adds a move's bobbins to the waiting row and lets the row draw from the fabrics until
 * nothing more can be taken. All progress is held in the knots taken from each fabric and in the
 * waiting spools, which point into the plan, so plan and blocks must outlive the model.
 */
#include "levels/fabric/Knitting.h"

#include "engine/core/Lists.h"

using namespace engine;

namespace levels {

void Knitting::Play(const Plan::Move& move) {
    for (const std::vector<int>& colors : move.spools) {
        if (_waiting < MostWaiting) _spools[_waiting++] = {&colors};
    }
    // One bobbin's draw can bare a colour that an earlier one wants, so passes repeat until none
    // draws.
    for (bool hasDrawn = true; hasDrawn;) {
        hasDrawn = false;
        int kept = 0;
        for (int i = 0; i < _waiting; ++i) {
            hasDrawn |= Draw(_spools[i]);
            if (_spools[i].filled < Count(*_spools[i].colors)) _spools[kept++] = _spools[i];
        }
        _waiting = kept;
    }
}

int Knitting::ColorAt(int fabric, int depth) const {
    const int block = _taken[fabric] / KnotsInBlock + depth;
    return block < Count(_blocks[fabric]) ? _blocks[fabric][block] : vintral::NoColor;
}

Knitting::ByColor Knitting::BlocksOwed() const {
    ByColor owed{};
    for (int i = 0; i < _waiting; ++i) owed[_spools[i].Color()] += BlocksInBobbin - _spools[i].knots / KnotsInBlock;
    return owed;
}

// The colour must not be NoColor, or the loop would run on past the fabric's end. With 50 knots
// taken and two matching blocks, 40 - 10 = 30 remain.
int Knitting::FrontRun(int fabric, int color) const {
    int depth = 0;
    while (ColorAt(fabric, depth) == color) ++depth;
    return depth == 0 ? 0 : depth * KnotsInBlock - _taken[fabric] % KnotsInBlock;
}

/// Evenly from every front of its colour.
bool Knitting::Draw(Spool& spool) {
    std::array<int, MostFabrics> runs{};
    int fronts = 0;
    for (int fabric = 0; fabric < Count(_blocks); ++fabric) {
        runs[fabric] = FrontRun(fabric, spool.Color());
        fronts += runs[fabric] > 0;
    }
    if (fronts == 0) return false;

    while (fronts > 0 && spool.knots < KnotsInBobbin) {
        // An empty bobbin facing runs of 20 and 100 takes 20 + 30, then the last 10 from the
        // longer. The minimum of 1 keeps the loop moving when fewer knots are wanted than there
        // are fronts.
        const int share = std::max((KnotsInBobbin - spool.knots) / fronts, 1);
        for (int fabric = 0; fabric < Count(_blocks); ++fabric) {
            const int knots = std::min({share, runs[fabric], KnotsInBobbin - spool.knots});
            _taken[fabric] += knots;
            spool.knots += knots;
            runs[fabric] -= knots;
            fronts -= knots > 0 && runs[fabric] == 0;
        }
    }
    if (spool.knots == KnotsInBobbin) spool = {spool.colors, spool.filled + 1};
    return true;
}

}  // namespace levels
