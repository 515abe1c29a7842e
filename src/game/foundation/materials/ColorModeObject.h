#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/Game.h"
#include "game/foundation/materials/ColorMode.h"

namespace vintral {

/// A piece of scenery that wears one slot of the active colour mode.
class ColorModeObject final : public Component {
public:
    static constexpr bool Copyable = true;

    /// A new child of `parent` that shows the mesh in that slot's material.
    static Ref<ColorModeObject> Build(Node& parent, std::string name, MeshRef mesh, int index, Vec3 localPosition = {});

    ColorModeObject(Ref<MeshRenderer> meshRenderer, int index) : meshRenderer(meshRenderer), index(index) {}

    /// Null means the active mode.
    void ChangeMaterial(const ColorMode* colorMode = nullptr);
    Color GetSlotColor() const { return currentSlotColor; }
    void SetLockSlot(bool isLockSlot) { _isLockSlot = isLockSlot; }
    void SetIndex(int newIndex) { index = newIndex; }
    void SetShouldChangeMaterial(bool shouldChangeMaterial) { _shouldChangeMaterial = shouldChangeMaterial; }

    Ref<MeshRenderer> meshRenderer;

private:
    void OnStart() override;

    int index;
    Color currentSlotColor;
    bool _isLockSlot = false;
    bool _shouldChangeMaterial = true;
};

}  // namespace vintral
