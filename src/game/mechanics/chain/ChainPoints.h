#pragma once

#include "game/Game.h"

namespace vintral {

class ChainObi;
class ChainPoint;
class ChainPointsData;
class GridCell;
class KeyModel;
class KnotsParent;
class LockModel;

/// A padlocked chain between two posts. It shuts the cells under it until its last key has arrived.
class ChainPoints final : public Component {
public:
    static Ref<ChainPoints> Build(Node& parent);

    Ref<ChainPoint> firstChainPoint;
    Ref<ChainPoint> secondChainPoint;
    /// Never shown: every key of the chain takes its marks from this one.
    Ref<KeyModel> keyModel;
    Ref<LockModel> lockModel;
    Ref<GridCell> cellWithKey;
    std::vector<Ref<GridCell>> gridCellsWithKey;
    std::vector<Ref<KnotsParent>> knotsParentsWithKey;

    Ref<ChainPointsData> GetData() const { return data; }
    /// Places the chain and its posts as the record says.
    void EditorInstantiate();
    /// Finds the carriers that the record names.
    void SetCellWithKeyParameter();
    /// Hangs the padlock up and hands out the keys.
    void SetCellWithKey();

    /// One of its keys has been released.
    void Cut(Ref<KeyModel> key);
    void AddLockedEmptyCell(Ref<GridCell> gridCell) { lockedEmptyCells.push_back(gridCell); }
    void OpenCells();
    static Vec3 FindMiddlePoint(const Node& first, const Node& second);

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(Arm()); }
    Routine Arm();
    void GiveKeyTo(GridCell& cell);

    Ref<ChainPointsData> data;
    Ref<ChainObi> chainObi;
    /// Every cell under the chain, with a bobbin or without.
    std::vector<Ref<GridCell>> lockedEmptyCells;
};

}  // namespace vintral
