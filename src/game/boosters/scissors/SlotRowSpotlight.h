#pragma once

#include "engine/render/paint/WorldGraphic.h"
#include "game/Game.h"

namespace vintral {

/// Darkens the whole board but for a band across the slots, revive slots in use included.
class SlotRowSpotlight final : public WorldGraphic {
public:
    /// The opacity of its shade at full alpha.
    static constexpr float Darkness = 0.52f;

    /// Hidden, and at alpha 0.
    static Ref<SlotRowSpotlight> Build(Node& parent);

private:
    void Paint(Painter& painter) override;
};

}  // namespace vintral
