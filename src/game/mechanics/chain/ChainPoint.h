#pragma once

#include "game/Game.h"

namespace vintral {

/// A post at one end of a rope chain. The cell that it stands on is out of play for good.
class ChainPoint final : public Component {
public:
    static Ref<ChainPoint> Build(Node& parent);

    /// Where the chain is fastened.
    Ref<Node> point;

private:
    void OnStart() override;
    void OnTriggerEnter(BoxCollider& other) override;
};

}  // namespace vintral
