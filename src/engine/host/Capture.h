#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/render/Renderer.h"

/// Pictures of the running game without a window. Graphics start on first use; a machine without them throws
/// StartupError. A file that cannot be written throws too.
namespace engine {

/// Before the first picture: draw into a window on the display, of the screen's size, and show every measured frame in
/// it, as the game does. Otherwise the pictures stay offscreen.
void DrawOnDisplay();

Pixels CaptureFrame();
/// As PNG. Makes the file's folder.
void SaveScreenshot(const std::filesystem::path& file);
/// Those pixels as PNG, the same way.
void SavePicture(const Pixels& pixels, const std::filesystem::path& file);
/// Draws one frame and shows it as the window would, and waits until it is finished.
FrameStats MeasureFrame();
/// The same for that list alone in place of the scene, as Renderer::DrawWorld draws it.
FrameStats MeasureWorldFrame(const DrawList& alone, Color background);

/// Collects frames into an animated WebP that loops.
class ClipRecorder {
public:
    /// `crop` is the part of the screen to keep, 0..1 from the top left.
    explicit ClipRecorder(std::optional<Rect> crop = {});
    ~ClipRecorder();

    /// The game as it looks now, shown for that long.
    void AddFrame(float seconds);
    void Save(const std::filesystem::path& file);

private:
    struct Encoder;

    std::optional<Rect> _crop;
    std::unique_ptr<Encoder> _encoder;
    double _seconds = 0;
};

}  // namespace engine
