/*
 * Passes swaying and breaking on to every link of one chain, and reports the break to the ring
 * 0.02 seconds later.
 */
#include "game/mechanics/blockchain/BlockChainModel.h"

#include "game/mechanics/blockchain/BlockChainParent.h"
#include "game/mechanics/blockchain/ChainModel.h"

namespace vintral {

void BlockChainModel::MoveEffect() {
    for (const auto& link : chains) link->StartMove();
}

void BlockChainModel::Disabled() {
    for (const auto& link : chains) link->Disabled();
    blockChainParent->CallAfter(0.02f, &BlockChainParent::Decrease);
}

}  // namespace vintral
