#pragma once

#include "game/levels/format/LevelObjectData.h"

namespace vintral {

class GridCell;
class PinCellFinder;

/// A pin that bars a strip of cells until the cell that it hangs on, its anchor, is empty. It is stored on its
/// anchor; the strip begins beside that, runs along its own +x and is as many cells long as its scale x.
class PinParent final : public LevelObjectData {
public:
    static Ref<PinParent> Build(Node& parent);

    void Apply(const LevelObjectData& data) override;
    /// Makes `cell` the anchor.
    void SetTargetCell(Ref<GridCell> cell);
    /// Pulls the pin out.
    void Open();

private:
    void OnStart() override;
    void OnTriggerEnter(BoxCollider& other) override;
    /// Sizes the boxes and the model for the stored scale.
    void FitToLength();
    void StopBarring();
    void ReleaseCells();

    /// Every cell that the pin bars, with or without a bobbin.
    std::vector<Ref<GridCell>> lockedEmptyCells;
    Ref<BoxCollider> boxCollider;
    Ref<Node> pinModel;
    Ref<PinCellFinder> pinCellFinder;
};

}  // namespace vintral
