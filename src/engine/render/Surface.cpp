/*
 * Writes a surface's materials, at once or over time. The tweens differ in the field they pick;
 * one template turns that pick into a getter and a setter for the property tween.
 */
#include "engine/render/Surface.h"

namespace engine {
namespace {

/// `pick` gives the value to move, inside a material.
template <class T, class Pick>
Tween MaterialTween(Ref<Surface> surface, int slot, Pick pick, T to, float seconds) {
    // Finds the slot again on each call, since a reference kept for the length of the tween would
    // dangle once `materials` grew its storage. A slot that does not exist makes `at` throw.
    const auto value = [surface, slot, pick]() -> T& { return pick(surface->materials.at(slot)); };
    const auto set = [value](T next) { value() = next; };
    return tween::Property<T>(surface, value, set, to, seconds);
}

}  // namespace

void Surface::SetMaterial(const Material& material) {
    if (materials.empty()) {
        materials.push_back(material);
    } else {
        materials.front() = material;
    }
}

Tween tween::MaterialColor(Ref<Surface> surface, Color to, float seconds, int slot) {
    const auto color = [](Material& material) -> Color& { return material.color; };
    return MaterialTween(surface, slot, color, to, seconds);
}

Tween tween::MaterialFade(Ref<Surface> surface, float alpha, float seconds, int slot) {
    const auto opacity = [](Material& material) -> float& { return material.color.a; };
    return MaterialTween(surface, slot, opacity, alpha, seconds);
}

Tween tween::MaterialOffset(Ref<Surface> surface, Vec2 to, float seconds, int slot) {
    const auto offset = [](Material& material) -> Vec2& { return material.offset; };
    return MaterialTween(surface, slot, offset, to, seconds);
}

}  // namespace engine
