#pragma once

#include "game/Game.h"

namespace vintral {

/// Fills the bare table on both sides of the board, which only a tablet shows.
class EnvironmentManager final : public Component {
public:
    static Ref<EnvironmentManager> Build(Node& parent);

    /// Darkens them as much as the board when something dims it, or lights them again. They lie over the board's
    /// layer, where its dimming does not reach.
    void SetDimmed(bool dimmed, float seconds);

private:
    void OnStart() override;

    std::vector<Ref<Node>> ipadObjects;
};

}  // namespace vintral
