#pragma once

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

/// A soft rounded patch of shade on the ground under its node. It follows the node's place, heading and scale, and
/// fades as the node rises. All of them together are one draw call.
class ContactShadow final : public Drawable {
public:
    static constexpr bool Copyable = true;

    /// A round patch.
    explicit ContactShadow(float diameter, float groundY = 0) : ContactShadow(Vec2(diameter), groundY) {
        cornerRadius = diameter / 2;
    }
    explicit ContactShadow(Vec2 size, float groundY = 0) : size(size), groundY(groundY) {}

    /// Across the node's x and z.
    Vec2 size;
    /// The world height of the surface that it falls on.
    float groundY;
    /// In the node's space.
    Vec3 center;
    float cornerRadius = 0.15f;
    /// The width of the blurred edge.
    float softness = 0.16f;
    float opacity = 0.35f;

    void Submit(DrawList& list) const override;
};

}  // namespace engine
