#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class App;

struct WindowSettings {
    std::string title;
    /// A PNG or SVG file.
    std::filesystem::path icon;
    /// Without one the window has the size it had last, or is 9:16 and fitted to the display.
    std::optional<Vec2i> size;
    /// Starts in full screen, as it does when it was left in it.
    bool fullscreen = false;
    /// The window's own file, which keeps its size and full screen from one run to the next. None keeps nothing.
    std::filesystem::path placeFile;
    /// For the window's tests: at SIGUSR1 the frame that the window was last given is drawn again whole into this PNG
    /// file, and the process stops itself until it is continued, so that what the window shows can be compared with
    /// it. None leaves the signal as it was.
    std::filesystem::path redrawCheck;
};

/// The game's resizable window: portrait, full screen on F11 or Alt+Enter, with side margins when it is wider than the
/// game's shapes (see Screen). Throws StartupError when there is no display or no OpenGL ES 3.
class Window {
public:
    explicit Window(const WindowSettings& settings);
    ~Window();

    /// Steps and draws the app until the window is closed or the app asks to quit, then quits it.
    void Run(App& app);

private:
    class Host;
    std::unique_ptr<Host> _host;
};

}  // namespace engine
