#pragma once

#include "game/Game.h"

namespace vintral {

/// The spinner that the profile's screens show while they wait for the backend.
class ProfileLoading final : public Component {
public:
    /// Hidden at first, in the middle of the parent.
    static Ref<ProfileLoading> Build(Node& parent, float size = 220);

    /// From upright, one turn every four seconds, against the clock.
    void Show();
    void Hide();
    bool IsShown() const { return node.ActiveSelf(); }

private:
    Ref<Node> circle;
    Tween _spin;
};

}  // namespace vintral
