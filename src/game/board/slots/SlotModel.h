#pragma once

#include <optional>

#include "engine/render/Material.h"
#include "game/Game.h"

namespace engine {
class MeshRenderer;
}

namespace vintral {

class BobbinParent;
class Slot;

/// The body of a slot, which a paint brush can colour for a while.
class SlotModel final : public Component {
public:
    SlotModel(Ref<MeshRenderer> meshRenderer, Ref<Slot> slot) : meshRenderer(meshRenderer), slot(slot) {}

    void SetPaintBrush(Ref<BobbinParent> bobbinParent);
    void SetDisablePaintBrush();

private:
    Ref<MeshRenderer> meshRenderer;
    Ref<Slot> slot;
    std::optional<Material> _defaultMaterial;
};

}  // namespace vintral
