/*
 * Dresses one renderer in a slot of the colour mode, and registers with the MaterialManager on
 * start so that later mode changes reach it. An object told not to change its material neither
 * registers nor reacts.
 */
#include "game/foundation/materials/ColorModeObject.h"

#include "game/foundation/materials/MaterialManager.h"

namespace vintral {

Ref<ColorModeObject> ColorModeObject::Build(Node& parent, std::string name, MeshRef mesh, int index,
                                            Vec3 localPosition) {
    MeshRenderer& renderer = AddMesh(parent, std::move(name), std::move(mesh), {}, localPosition);
    ColorModeObject& object = renderer.node.Add<ColorModeObject>(renderer, index);
    // Built in mid-step, it would otherwise show undressed for the one frame before it starts.
    if (!MaterialManager::IsInstanceNull()) object.ChangeMaterial();
    return object;
}

void ColorModeObject::OnStart() {
    if (!_shouldChangeMaterial) return;
    MaterialManager::Instance()->AddActiveColorMode(this);
    ChangeMaterial();
}

void ColorModeObject::ChangeMaterial(const ColorMode* colorMode) {
    if (!_shouldChangeMaterial) return;
    // Replaces the index for good, so clearing the lock flag later doesn't bring the old slot
    // back.
    if (_isLockSlot) index = ColorMode::LockedSlot;
    const ColorMode& mode = colorMode ? *colorMode : MaterialManager::Instance()->GetColorMode();
    // Taken from SlotBody whichever slot the object itself wears.
    currentSlotColor = mode.materials.at(ColorMode::SlotBody).color;
    meshRenderer->materials = {mode.materials.at(index)};
}

}  // namespace vintral
