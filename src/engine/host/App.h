#pragma once

#include <filesystem>

#include "engine/core/Math.h"

namespace engine {

struct AppSettings {
    std::filesystem::path dataDir;
    /// The window's: the picture is fitted into it (Screen::FitInto).
    Vec2i screenSize{540, 960};
    /// No window and no sound; clocks, timers and workers follow the steps, so that a run repeats exactly.
    bool headless = true;
    /// Plays on the sound device all the same, which holds every clip decoded, as the game does.
    bool sound = false;
};

/// One run of the program, from launch to its end. One exists at a time. Destroying it without Quit is a kill: no
/// handler runs. Every Static is then back at its first value.
class App {
public:
    explicit App(AppSettings settings);
    App(const App&) = delete;
    ~App();

    /// One fixed step of logic.
    void Step();
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    /// Pause, quit, then the scene's destruction, each with its handlers.
    void Quit();

    static bool IsHeadless();
    /// Not headless, or asked to play sound.
    static bool HasSound();
    /// Asks the host to close the window.
    static void RequestQuit();
    static bool IsQuitRequested();

private:
    bool _paused = false;
    bool _focused = true;
};

}  // namespace engine
