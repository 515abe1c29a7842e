#pragma once

#include "game/levels/format/LevelObjectData.h"

namespace vintral {

class GridCell;

/// A pin that bars a strip of cells until the cell that it hangs on, its anchor, is empty.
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
    void FitModel();
    void ReleaseCells();

    /// Every cell that the pin bars, with or without a bobbin.
    std::vector<Ref<GridCell>> lockedEmptyCells;
    Ref<BoxCollider> boxCollider;
    Ref<Node> pinModel;
};

}  // namespace vintral
