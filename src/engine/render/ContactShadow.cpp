#include "engine/render/ContactShadow.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr Color ShadowColor = Color::Hex(0x2a1248);
/// Keeps the patch clear of the surface that it lies on.
constexpr float Lift = 0.006f;
constexpr float FadedAtHeight = 4;
/// The light comes from the upper left of the screen.
constexpr Vec3 RestingOffset{0.035f, 0, -0.05f};
constexpr Vec3 OffsetPerHeight{0.12f, 0, -0.05f};

}  // namespace

void ContactShadow::Submit(DrawList& list) const {
    const Vec3 middle = node.TransformPoint(center);
    const float height = middle.y - groundY;
    if (height < -0.1f || height > FadedAtHeight) return;

    // A node that lies on its side still casts its whole patch.
    const Mat4& world = node.WorldMatrix();
    Vec3 across = Normalized({world[0].x, 0, world[0].z});
    if (across == Vec3()) across = {1, 0, 0};
    const Vec3 along{-across.z, 0, across.x};
    const Vec2 scale{glm::length(Vec3(world[0])), glm::length(Vec3(world[2]))};
    const float smallerScale = std::min(scale.x, scale.y);
    if (smallerScale < 1e-3f) return;

    const float blur = std::max(softness * std::min(smallerScale, 1.0f) * (1 + std::max(height, 0.0f) / 2), 0.005f);
    const Vec2 half = size * scale * 0.5f + blur / 2;
    list.AddShadow({
        .center = Vec3(middle.x, groundY + Lift, middle.z) + RestingOffset + OffsetPerHeight * height,
        .halfX = across * half.x,
        .cornerRadius = std::min({cornerRadius * smallerScale + blur / 2, half.x, half.y}),
        .halfY = along * half.y,
        .softness = blur,
        .color = ShadowColor.WithAlpha(opacity * Clamp01(1 - height / FadedAtHeight)),
    });
}

}  // namespace engine
