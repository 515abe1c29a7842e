#pragma once

#include "game/Game.h"

namespace engine {
class Rope;
class WorldText;
}  // namespace engine

namespace vintral {

class GridCell;

/// Shows a linked chain: a golden clasp on the bobbin that is held, and a fine chain from there to a pin on each bobbin
/// that holds it. Only a look: it follows what the cells say.
class LinkedChainModel final : public Component {
public:
    static Ref<LinkedChainModel> Build(GridCell& mainCell);

private:
    struct Tether {
        Ref<GridCell> cell;
        Ref<Node> pin;
        Ref<Rope> chain;
    };

    void OnLateUpdate() override;
    void Snap(const Tether& tether);

    Ref<GridCell> _mainCell;
    Ref<Node> _clasp;
    Ref<WorldText> _amountText;
    std::vector<Tether> _tethers;
};

}  // namespace vintral
