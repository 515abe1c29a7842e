#pragma once

#include "game/Game.h"

namespace vintral {

class BlockChainParent;
class ChainModel;

/// The short chain from a bound bobbin to one neighbour.
class BlockChainModel final : public Component {
public:
    /// Inactive.
    static Ref<BlockChainModel> Build(BlockChainParent& ring, glm::ivec2 side);

    /// Where the neighbour lies, in cells along x and z.
    glm::ivec2 side{};

    /// Starts the links swaying.
    void MoveEffect();
    /// Breaks it.
    void Disabled();

private:
    std::vector<Ref<ChainModel>> chains;
    Ref<BlockChainParent> blockChainParent;
};

}  // namespace vintral
