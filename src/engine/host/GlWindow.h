#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace engine {

/// The system's video service, for as long as this lives. Throws StartupError when there is none.
class VideoSystem {
public:
    enum class Kind { Display, Offscreen };

    explicit VideoSystem(Kind kind);
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem();
};

/// A hidden window with a current OpenGL ES 3 context and the renderer started on it. Throws StartupError.
class GlWindow {
public:
    GlWindow(const VideoSystem& video, const std::string& title, Vec2i size);
    GlWindow(const GlWindow&) = delete;
    ~GlWindow();

    SDL_Window* Native() const { return _window; }

    /// Whether the window can be given parts of a picture, which keeps the rest of the one it shows.
    bool ShowsParts() const { return _copyParts != nullptr; }
    /// Shows the whole picture drawn since the last one, and waits for the display if it is set to.
    void Show() const;
    /// Shows only these parts of a picture of this size, in pixels from the bottom left, without waiting for the
    /// display: the window keeps showing the rest of its picture. Only where ShowsParts. Gives false, having shown some
    /// parts or none, when the window is no longer of the picture's size or the display refused a part, as it does
    /// when the window is resized meanwhile: the picture is then to be shown whole.
    bool ShowParts(std::span<const Rect> parts, Vec2i pictureSize) const;
    /// Whether the window has that size in pixels as the display has it now. Only where ShowsParts.
    bool IsOfSize(Vec2i size) const { return DrawableSize() == size; }
    /// Until the display has taken all that was shown.
    void WaitForDisplay() const;

private:
    /// The calls of the X library that SDL leaves to us, where it speaks X.
    struct X;
    /// Copies a part of the picture being drawn to the one shown.
    using CopyParts = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    void FindPartCopies();
    /// As the display has it now, which may be ahead of what SDL has heard.
    std::optional<Vec2i> DrawableSize() const;

    std::unique_ptr<const X> _x;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    CopyParts _copyParts = nullptr;
    void* _display = nullptr;
    unsigned long _drawable = 0;
};

}  // namespace engine
