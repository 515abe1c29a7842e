/*
 * Converts between world, viewport (0 to 1) and screen pixels, and builds the view that a camera
 * draws with. The conversions and the projection share HalfExtent, so picking agrees with the
 * picture. In all three spaces z is the depth along the camera's forward axis. Enabled cameras are
 * also kept in a shared list.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Screen.h"
#include "engine/core/Static.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

Static<std::vector<Ref<Camera>>> runningCameras;

}  // namespace

Ref<Camera> Camera::Main() {
    static Ref<Camera> main;
    const auto serves = [](const Ref<Camera>& camera) {
        return camera && camera->IsEnabled() && camera->node.IsActive() && camera->DrawsToScreen();
    };
    // The last answer is kept, and the scenes are searched again only once it no longer serves.
    if (!serves(main)) {
        const auto cameras = Scenes::FindAll<Camera>();
        const auto found = std::find_if(cameras.begin(), cameras.end(), serves);
        main = found == cameras.end() ? nullptr : *found;
    }
    return main;
}

const std::vector<Ref<Camera>>& Camera::Running() {
    return *runningCameras;
}

void Camera::OnEnable() {
    runningCameras->emplace_back(this);
}

void Camera::OnDisable() {
    // References to cameras that are gone are dropped along with this one.
    std::erase_if(*runningCameras, [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
}

Vec2i Camera::PixelSize() const {
    return DrawsToScreen() ? Screen::Size() : targetSize;
}

View Camera::CurrentView() const {
    View view{Mat4(1), node.Position(), node.Right(), node.Up(), node.Forward(), PixelSize(), layerMask};
    const Vec2 half = HalfExtent(nearClip);
    Vec2 low = -half, high = half;
    if (DrawsToScreen()) {
        // The window's margins show more of the world on either side, as they show more of the backgrounds.
        const Vec2 perPixel = 2.0f * half / Vec2(PixelSize());
        view.size = Screen::WindowSize();
        if (view.size != Screen::Size())
            std::tie(view.screenOrigin, view.screenSize) = std::pair(Screen::Origin(), Screen::Size());
        // With a half width of 8 over 1600 pixels, one pixel is 0.01 wide. A margin of 100 pixels
        // on each side then widens -8..8 to -9..9, and the scale of the picture stays the same.
        low -= Vec2(Screen::Origin()) * perPixel;
        high += Vec2(Screen::WindowSize() - Screen::Origin() - Screen::Size()) * perPixel;
    }
    const Mat4 projection = orthographic ? glm::orthoLH_NO(low.x, high.x, low.y, high.y, nearClip, farClip)
                                         : glm::frustumLH_NO(low.x, high.x, low.y, high.y, nearClip, farClip);
    view.viewProjection = projection * glm::lookAtLH(view.position, view.position + view.forward, view.up);
    return view;
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld({point, nearClip});
    // The ray starts on the near plane, so hit distances count from there and not from the
    // camera's position.
    return {origin, orthographic ? node.Forward() : Normalized(origin - node.Position())};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    return WorldToViewport(world) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / Vec3(PixelSize(), 1));
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec3 seen = node.InverseTransformDirection(world - node.Position());
    const Vec2 half = HalfExtent(seen.z);
    // A perspective camera has no extent at depth 0; the centre is returned instead of a division
    // by zero.
    if (half.y == 0) return {0.5f, 0.5f, seen.z};
    return {Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return node.Position() + node.TransformDirection({(Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z});
}

Vec2 Camera::HalfExtent(float distance) const {
    const float height = orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView / 2));
    const Vec2 pixels = PixelSize();
    // The height is fixed and the width follows the aspect ratio: half height 5 at 1600 x 900
    // gives about 8.89. The pixel height must not be 0.
    return {height * pixels.x / pixels.y, height};
}

}  // namespace engine
