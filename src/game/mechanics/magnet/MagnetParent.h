#pragma once

#include "game/Game.h"

namespace engine {
class ParticleSystem;
}

namespace vintral {

class GridCell;
class MagnetModel;

/// One of two magnets that face each other. It blocks its cell, slides into each cell that is freed in front of it,
/// and vanishes with its partner when they meet.
class MagnetParent final : public Component {
public:
    /// Inactive.
    static Ref<MagnetParent> Build(Node& parent);

    Ref<MagnetParent> pairedMagnet;

    void SetMagnetModelEulerY(float eulerY, Ref<GridCell> currentCell);
    bool GetIsActive() const { return _isActive; }
    /// `cell` has been freed.
    void Control(Ref<GridCell> cell);

    void ChangeCellsForUnderground();
    void OpenForUnderground() { CastRayAndFindTargetCells(); }

private:
    void OnStart() override;
    void CastRayAndFindTargetCells();
    void MoveInto(GridCell& cell);
    void SlideToCell();
    void DropFirstTarget();
    void NextCellControl(Ref<GridCell> cell);
    void DisabledObject(bool withSound);
    void Burst(bool withSound);

    Ref<MagnetModel> magnetModel;
    Ref<ParticleSystem> magnetParticle;
    /// The cells on the way to the partner, nearest first, and the partner's own.
    std::vector<Ref<GridCell>> targetGridCells;
    std::vector<int> targetCellsIndexes;
    Ref<GridCell> _currentGridCell;
    bool _isActive = true;
    Tween _tween;
    Tween _rotTween;
};

}  // namespace vintral
