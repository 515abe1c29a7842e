#pragma once

#include "game/board/fabrics/Knot.h"

namespace vintral::DailyPuzzleSystem {

/// A block of the picture's columns. A column's knots are listed from its front, the knot nearest the board; a rope
/// takes them from there, and those behind move down.
class DailyKnotHandler final : public Component {
public:
    struct SubColumn {
        KnotList knots;
    };

    void Initialize(const std::vector<KnotList>& subColumns, float knotSpacing);
    void RebuildRuntimeState();

    int SubColumnCount() const { return Count(_subColumns); }
    int GetSubColumnCount(int subCol) const;
    int GetActiveKnotCount() const { return _totalKnotCount; }
    int GetFrontKnotId(int subCol) const;
    Ref<Knot> GetFrontKnot(int subCol) const;
    Ref<Knot> GetKnotAt(int subCol, int depth) const;
    int GetConsecutiveMatchCount(int subCol, int colorId) const;
    float KnotSpacing() const { return _knotSpacing; }

    /// An arrived knot leaves its column; the knots behind it move down, and the waiting bobbins are served again.
    void RemoveKnot(Ref<Knot> knot);
    void MoveDown(int subCol);

private:
    void OnCreate() override { RebuildRuntimeState(); }

    float _knotSpacing = 0.2f;
    std::vector<SubColumn> _subColumns;
    std::vector<float> _minKnotLocalZ;
    int _totalKnotCount = 0;
};

}  // namespace vintral::DailyPuzzleSystem
