#pragma once

#include "game/Game.h"

namespace vintral {

class GridCell;

/// The stretch of a loop's track that leads from one cell to the next.
class LoopMechanicArrow final : public Component {
public:
    static Ref<LoopMechanicArrow> Build(Node& parent);

    void LookTargetLoopCell(Ref<GridCell> targetLoopCell);

private:
    Ref<Node> arrow;
};

}  // namespace vintral
