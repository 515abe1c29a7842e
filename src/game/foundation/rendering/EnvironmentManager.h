#pragma once

#include "game/Game.h"

namespace vintral {

/// Fills the bare table on both sides of the board, which only a tablet shows.
class EnvironmentManager final : public Component {
public:
    static Ref<EnvironmentManager> Build(Node& parent);

    /// Darkens them as a shade of that opacity darkens the board under it, or with 0 lights them again. They lie over
    /// the board's layer, where its shade does not reach.
    static void ShadeWithTheBoard(float shade, float seconds);

private:
    void OnStart() override;

    std::vector<Ref<Node>> ipadObjects;
};

}  // namespace vintral
