#pragma once

#include <optional>

#include "engine/render/paint/ShapeStyle.h"
#include "engine/render/paint/Sprite.h"
#include "engine/render/paint/WorldGraphic.h"

namespace engine {

/// A picture, a shape or (with neither) a plain colour in the 3D scene, centred on its node.
class WorldSprite final : public WorldGraphic {
public:
    explicit WorldSprite(Sprite sprite = {}, Vec2 size = {1, 1}) : sprite(sprite), size(size) {}
    WorldSprite(const ShapeStyle& shape, Vec2 size) : shape(shape), size(size) {}

    /// Keeps its aspect.
    Sprite sprite;
    /// Behind the sprite. Its lengths are world units, like the size.
    std::optional<ShapeStyle> shape;
    Vec2 size;

private:
    void Paint(Painter& painter) override;
};

}  // namespace engine
