#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

namespace engine {

/// A drawable that wears materials. They are its own: a write touches nothing else.
class Surface : public Drawable {
public:
    /// One for each part of the mesh. Any further one, such as an outline, draws the whole mesh again.
    std::vector<Material> materials;

    /// The first material.
    Material& GetMaterial() { return materials.at(0); }
    const Material& GetMaterial() const { return materials.at(0); }
    /// Replaces the first material and keeps the others.
    void SetMaterial(const Material& material);
};

namespace tween {

/// Each moves the surface's material `slot`, whichever material that is at the time.
Tween MaterialColor(Ref<Surface> surface, Color to, float seconds, int slot = 0);
Tween MaterialFade(Ref<Surface> surface, float alpha, float seconds, int slot = 0);
Tween MaterialOffset(Ref<Surface> surface, Vec2 to, float seconds, int slot = 0);

}  // namespace tween
}  // namespace engine
