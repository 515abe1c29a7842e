#pragma once

#include "game/Game.h"

namespace vintral::DailyPuzzleSystem {

class DailyBobbinParent;

/// A place in the daily slot row, or a revive slot, and the bobbin that stands in it or flies to it.
class DailySlot final : public Component {
public:
    static Ref<DailySlot> Build(Node& parent, std::string name);

    void SetColumnIndex(int columnIndex) { _columnIndex = columnIndex; }
    int ColumnIndex() const { return _columnIndex; }
    void SetBobbinParent(Ref<DailyBobbinParent> bobbinParent) { _bobbinParent = bobbinParent; }
    void ClearBobbin() { _bobbinParent = nullptr; }
    Ref<DailyBobbinParent> BobbinParent() const { return _bobbinParent; }
    bool IsOccupied() const { return static_cast<bool>(_bobbinParent); }
    Vec3 GetTargetPosition() const;

    Ref<Node> target;

private:
    Ref<DailyBobbinParent> _bobbinParent;
    int _columnIndex = 0;
};

}  // namespace vintral::DailyPuzzleSystem
