#pragma once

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
    /// Shows only these parts of it, in pixels from the bottom left, without waiting: the window keeps showing the
    /// rest of its picture. Only where ShowsParts.
    void ShowParts(std::span<const Rect> parts) const;

private:
    /// Copies a part of the picture being drawn to the one shown.
    using CopyParts = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    void FindPartCopies();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    CopyParts _copyParts = nullptr;
    void* _display = nullptr;
    unsigned long _drawable = 0;
};

}  // namespace engine
