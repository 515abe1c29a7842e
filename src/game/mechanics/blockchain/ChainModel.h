#pragma once

#include "game/Game.h"

namespace vintral {

class BlockChainParent;

/// One link of a block chain. It sways while the chain holds, and is thrown off when that breaks.
class ChainModel final : public Component {
public:
    Ref<BlockChainParent> blockChainParent;
    /// Whether it sways, and the local angles between which.
    bool isMoving = false;
    Vec3 targetRot{};
    Vec3 targetRotReverse{};

    void StartMove();
    void Explode();
    void Disabled();

private:
    Routine Sway();
    Routine Fly();

    bool _isStartedMove = false;
    Tween rotTween;
};

}  // namespace vintral
