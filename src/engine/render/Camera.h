#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace engine {

/// What a camera sees, for one picture.
struct View {
    Mat4 viewProjection{1};
    Vec3 position;
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    /// Of the picture, in pixels.
    Vec2i size;
    uint32_t layerMask = ~0u;
    /// The part of the picture that the game fills when a window's margins lie round it, where only the ground shows.
    /// Empty when the game fills all of the picture.
    Vec2i screenOrigin, screenSize;

    bool Sees(const Node& node) const { return layerMask >> node.layer & 1; }
};

/// Looks along its node's +z.
class Camera final : public Component {
public:
    /// The first enabled camera that draws to the screen.
    static Ref<Camera> Main();
    /// Those that are enabled, on active nodes.
    static const std::vector<Ref<Camera>>& Running();

    bool orthographic = true;
    /// Half the height of the picture, in world units.
    float orthographicSize = 5;
    /// Vertical.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 100;
    Color background = Color::Hex(0x1d1033);
    uint32_t layerMask = ~0u;
    /// A warm glow in the middle of the picture and darker corners.
    bool postProcessing = false;
    /// When set, the camera draws into a texture of this size (Renderer::TextureOf) and not to the screen.
    Vec2i targetSize;

    bool DrawsToScreen() const { return targetSize.x <= 0 || targetSize.y <= 0; }
    Vec2i PixelSize() const;
    View CurrentView() const;

    /// Screen points are in pixels from the bottom left; their z is the distance in front of the camera.
    Ray ScreenPointToRay(Vec2 point) const;
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// The same with the picture running 0..1.
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Half the picture's width and height at that distance.
    Vec2 HalfExtent(float distance) const;
};

}  // namespace engine
