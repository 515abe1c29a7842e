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
    /// Without one the window is 9:16, fitted to the display.
    std::optional<Vec2i> size;
};

/// The part of a window that the game fills, in pixels from the bottom left.
struct PictureArea {
    Vec2i origin;
    Vec2i size;

    /// All of a window shaped between 9:20 and 3:4, and the middle of any other.
    static PictureArea Fit(Vec2i windowSize);
};

/// The game's resizable portrait window. Throws StartupError when there is no display or no OpenGL ES 3.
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
