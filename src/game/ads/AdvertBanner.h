#pragma once

#include "game/Game.h"

namespace engine::ui {
class Graphic;
}

namespace mediation {
class LocalMediationSdk;
}

namespace vintral {

/// The placeholder that the local mediation shows for a banner. It lies over the bottom of the screen.
class AdvertBanner final : public Component {
public:
    static Ref<AdvertBanner> Build(Node& parent, mediation::LocalMediationSdk& sdk);

private:
    void OnUpdate() override;

    Ref<mediation::LocalMediationSdk> sdk;
    Ref<Node> strip;
    Ref<ui::Graphic> background;
    /// Shown while it is expanded.
    Ref<Node> details;
};

}  // namespace vintral
