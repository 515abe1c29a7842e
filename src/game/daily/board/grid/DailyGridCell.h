/*
 * Keeps a cell's coordinates, its bobbin and its front mark as plain data; DailyGridManager sets
 * them and keeps them in step with the grid.
 */
#pragma once

#include "game/Game.h"

namespace vintral::DailyPuzzleSystem {

class DailyBobbinParent;

/// One place of the daily grid, and the bobbin that stands in it.
class DailyGridCell final : public Component {
public:
    static Ref<DailyGridCell> Build(Node& parent);

    int X() const { return _x; }
    int Y() const { return _y; }
    Ref<DailyBobbinParent> BobbinParent() const { return _bobbinParent; }
    bool IsOccupied() const { return static_cast<bool>(_bobbinParent); }
    // Meaningful just while the cell is occupied: ClearBobbin leaves the mark alone and
    // UpdateFrontBobbins skips empty cells, so test IsOccupied as well.
    bool IsFront() const { return _isFront; }
    void SetIsFront(bool isFront) { _isFront = isFront; }
    void SetPosition(int x, int y) {
        _x = x;
        _y = y;
    }
    void SetBobbinParent(Ref<DailyBobbinParent> bobbin) { _bobbinParent = bobbin; }
    void ClearBobbin() { _bobbinParent = nullptr; }

private:
    int _x = 0;
    int _y = 0;
    Ref<DailyBobbinParent> _bobbinParent;
    bool _isFront = false;
};

}  // namespace vintral::DailyPuzzleSystem
