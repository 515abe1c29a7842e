#pragma once

#include "game/Game.h"
#include "game/board/grid/BobbinColor.h"

namespace engine {
class MeshRenderer;
class WorldText;
}  // namespace engine

namespace vintral {

class BobbinParent;
class GridCell;
class HatchCellFinder;

/// A store of bobbins that refills each cell round it as that is freed, and sinks away when it is empty.
class HatchParent final : public Component {
public:
    static Ref<HatchParent> Build(Node& parent);

    void Init(const std::vector<BobbinColor>& bobbinColors, Ref<GridCell> gridCell, bool isUnderground);
    void AddTargetCell(Ref<GridCell> gridCell);
    /// Drops the next bobbin into the cell.
    void Jump(Ref<GridCell> gridCell);
    void Close();
    void TargetCellAvailableControlForUndergroundMode();
    /// It stands in the top row.
    bool HasHigherZ() const;
    Ref<GridCell> GetCurrentCell() const { return _currentCell; }
    bool GetIsActive() const { return _isActive; }
    /// The next to drop comes first.
    const std::vector<Ref<BobbinParent>>& HatchBobbins() const { return _bobbinParents; }

    // The finders, and the mats that mark the cells it serves.

    void OpenOrCloseHatchCellFinders(bool b);
    void OpenOrCloseSpriteRenderers(bool open);
    /// Leaves the mats on the board, so that they do not rock with the hatch.
    void SetNullSpriteRenderer();
    void SetSpriteRendererColor();

private:
    void PlayDropEffect();
    void Rock(Action beforeLastSwing = {});

    Ref<GridCell> _currentCell;
    std::vector<Ref<BobbinParent>> _bobbinParents;
    /// What it was built with.
    int textCounter = 0;
    Ref<WorldText> amountText;
    int _currentBobbinParentCount = 0;
    bool _isActive = true;
    Ref<Node> door;
    Tween _doorTween;
    Tween _rotateTween;
    Tween _upTween;
    /// Clockwise from the one above. Each is drawn only once its cell has been found.
    std::vector<Ref<MeshRenderer>> spriteRenderers;
    Color _hardLevelColor;
    std::vector<Ref<HatchCellFinder>> _hatchCellFinders;
    std::vector<Ref<GridCell>> targetCells;
};

}  // namespace vintral
