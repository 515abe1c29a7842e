#pragma once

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

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace engine
