#pragma once

#include <array>

#include "engine/render/MeshRenderer.h"
#include "game/Game.h"
#include "game/foundation/materials/ColorMode.h"

namespace vintral {

/// The lock on a slot, dressed in the active colour mode.
class ColorModeLockObject final : public Component {
public:
    /// Null means the active mode.
    void ChangeMaterial(const ColorMode* colorMode = nullptr);

    /// They wear SlotBody; SlotRim and Table, for a mesh of two parts; and SlotRim.
    std::array<Ref<MeshRenderer>, 3> meshRenderers;

private:
    void OnStart() override;
};

}  // namespace vintral
