#pragma once

#include "game/Game.h"

namespace vintral {

/// Fills the bare table on both sides of the board, which only a tablet shows.
class EnvironmentManager final : public Component {
public:
    static Ref<EnvironmentManager> Build(Node& parent);

private:
    void OnStart() override;

    std::vector<Ref<Node>> ipadObjects;
};

}  // namespace vintral
