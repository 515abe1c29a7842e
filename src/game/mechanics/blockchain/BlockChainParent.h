#pragma once

#include "game/Game.h"

namespace vintral {

class BlockChainModel;
class GridCell;

/// An iron ring on a bobbin, chained to some of its eight neighbours. The bobbin stays until all of those have left.
class BlockChainParent final : public Component {
public:
    /// Inactive, with every chain hidden.
    static Ref<BlockChainParent> Build(Node& parent);

    // How the links of a broken chain are thrown.
    float upwardForce = 5.5f;
    float horizontalForce = 5;
    float torqueForce = 60;

    void Init(const std::vector<Ref<GridCell>>& targetCells, Ref<GridCell> currentCell);
    /// A cell that is no neighbour gets no chain.
    void EnableDirection(Ref<GridCell> target);
    void AddActiveBlockChainModel(Ref<BlockChainModel> chain) { AddUnique(_activeBlockChainModels, chain); }
    void RemoveActiveBlockChainModel(Ref<BlockChainModel> chain) { Remove(_activeBlockChainModels, chain); }
    /// One chain has broken.
    void Decrease();

private:
    /// The chain to the neighbour that lies `x` to the right and `z` further up.
    Ref<BlockChainModel> ChainTowards(int x, int z) const;

    std::vector<Ref<BlockChainModel>> _chains;
    Ref<Node> mainCircle;
    std::vector<Ref<BlockChainModel>> _activeBlockChainModels;
    Ref<GridCell> _currentCell;
    int _currentBlockCount = 0;
};

}  // namespace vintral
