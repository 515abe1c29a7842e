#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Camera.h"

namespace engine {

namespace gl {
class Texture;
}
class DrawList;

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    /// From the first call until the picture is finished. Only MeasureFrame fills this in.
    double milliseconds = 0;
    /// The picture was kept as the last frame left it, for nothing on it had changed: there is nothing new to show.
    bool unchanged = false;
};

/// RGBA bytes, top row first.
struct Pixels {
    Vec2i size;
    std::vector<uint8_t> rgba;

    Color At(int x, int y) const;
    Pixels Cropped(Vec2i topLeft, Vec2i cropSize) const;
};

/// Makes the picture of the current scene. It belongs to the graphics context, not to the App, so it outlives a
/// restart of the game.
namespace Renderer {

/// For the host, with its context current.
void Start();
void Stop();
bool IsStarted();

enum class Quality {
    Live,   ///< on a software renderer, edges are smoothed more cheaply
    Still,  ///< as a graphics card draws it, however long that takes
};

/// At level 0 a graphics card smooths live pictures the cheap way too. It starts at 1.
void SetQualityLevel(int level);

/// For a window, which shows each frame: the picture is kept from one frame to the next, and a frame of canvases alone
/// draws again only where something changed, or nothing. Off at first, as screenshots and measures want it.
void KeepPicture(bool keep);
/// The next frame is drawn whole, as when the window was covered.
void DrawAgain();

/// Draws a frame of Screen::WindowSize, margins included, into the renderer's own picture.
FrameStats DrawFrame(Quality quality = Quality::Live);
/// Draws that list alone into the renderer's own picture, as a camera on the screen with that background draws its
/// world, with no canvases: so that the renderer can be timed by itself between the frames of the scene.
FrameStats DrawWorld(const DrawList& list, Color background);
/// Copies that picture into the window.
void Present(Vec2i windowSize);
/// The parts of the picture that the last frame drew, in pixels from the bottom left: all of it unless it was kept.
std::span<const Rect> DrawnParts();
/// Copies only those into the window, whose picture, of the same size, shows the rest already.
void PresentDrawnParts();
Pixels ReadPixels();
/// Waits until the device has done all that it was given.
void Finish();

/// What a camera with a `targetSize` drew this frame (premultiplied, bottom row first), or null.
const gl::Texture* TextureOf(const Camera& camera);

}  // namespace Renderer
}  // namespace engine
