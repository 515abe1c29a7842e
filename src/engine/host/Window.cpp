#include "engine/host/Window.h"

#include <chrono>
#include <csignal>
#include <optional>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Fault.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/host/App.h"
#include "engine/host/Capture.h"
#include "engine/host/GlWindow.h"
#include "engine/host/WindowPlace.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr Vec2i SmallestSize{225, 400};
constexpr Vec2i FallbackSize{540, 960};
constexpr float ShareOfDisplay = 0.9f;
/// A machine that needs more steps than this for one frame runs the game slower instead of never drawing.
constexpr int MostStepsPerFrame = 6;
/// A frame this close to a step counts as one, so that a 60 Hz display gets exactly one step for each frame.
constexpr double StepTolerance = 0.002;
constexpr int MinimizedWaitMilliseconds = 250;
/// Left alone this long, a window whose frames change only in parts draws one for this many steps: the slow things
/// that move on a screen at rest, as scenery does, look the same at that pace and cost that much less.
constexpr double RestAfterSeconds = 1;
constexpr int StepsPerRestingFrame = 3;
constexpr int WholeShowsAfterChange = 2;

volatile std::sig_atomic_t redrawCheckAsked = 0;

void AskRedrawCheck(int) {
    redrawCheckAsked = 1;
}

/// Unlike the steady clock, this one runs on while the machine sleeps.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// The room that the display leaves for windows, where it tells.
std::optional<Vec2i> DisplayRoom() {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return std::nullopt;
    return Vec2i(display.w, display.h);
}

Vec2i FittedToDisplay() {
    const std::optional<Vec2i> room = DisplayRoom();
    if (!room) return FallbackSize;
    const int unit = int(std::min(float(room->y) / 16, float(room->x) / 9) * ShareOfDisplay);
    return Vec2i(9, 16) * unit;
}

/// Whether a key press asks for full screen or out of it.
bool TogglesFullscreen(const SDL_KeyboardEvent& event) {
    if (event.repeat) return false;
    const SDL_Keycode key = event.keysym.sym;
    return key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.keysym.mod & KMOD_ALT));
}

/// What was asked for on the command line comes first, then what the player left, then what suits the display.
WindowPlace StartingPlace(const WindowSettings& settings) {
    WindowPlace place;
    if (!settings.placeFile.empty()) place = WindowPlace::Load(settings.placeFile).value_or(place);
    // A size left on a larger display, or by a spoilt file, would open a window that this display cannot show whole,
    // or no window at all.
    const std::optional<Vec2i> room = DisplayRoom();
    if (place.size && room && glm::any(glm::greaterThan(*place.size, *room))) place.size.reset();
    if (settings.size) place.size = settings.size;
    if (!place.size || glm::any(glm::lessThan(*place.size, SmallestSize))) place.size = FittedToDisplay();
    place.fullscreen = place.fullscreen || settings.fullscreen;
    return place;
}

/// Whether the window may have lost what it showed, or be of another size or place, where what the display left may
/// stand beside it.
bool ChangesWhatIsShown(Uint8 event) {
    switch (event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return true;
        default: return false;
    }
}

/// Whether a frame drew the whole picture, which is shown by swapping it in.
bool IsWhole(std::span<const Rect> parts) {
    return parts.size() == 1 && parts[0] == Rect{{0, 0}, Vec2(Screen::WindowSize())};
}

}  // namespace

class Window::Host {
public:
    explicit Host(const WindowSettings& settings)
        : _placeFile(settings.placeFile),
          _redrawCheck(settings.redrawCheck),
          _place(StartingPlace(settings)),
          _window(_video, settings.title, *_place.size) {
        SDL_SetWindowMinimumSize(_window.Native(), SmallestSize.x, SmallestSize.y);
        if (!settings.icon.empty()) SetIcon(settings.icon);
        SDL_GL_SetSwapInterval(1);
        Renderer::KeepPicture(true);
        SDL_ShowWindow(_window.Native());
        if (_place.fullscreen) SetFullscreen(true);
        SDL_StopTextInput();
        if (!_redrawCheck.empty()) std::signal(SIGUSR1, AskRedrawCheck);
    }

    void Run(App& app) {
        _lastTime = WallSeconds();
        while (!App::IsQuitRequested()) {
            FollowTextFocus();
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, app);
            if (_minimized) {
                SDL_WaitEventTimeout(nullptr, MinimizedWaitMilliseconds);
                Time::Skip(TakeElapsed());
            } else {
                RunFrame(app);
            }
        }
        KeepPlace();
        app.Quit();
    }

private:
    void SetIcon(const std::filesystem::path& file) const {
        SDL_Surface* icon = IMG_Load(file.c_str());
        if (!icon) return Log::Warning("[Window] Cannot read the icon {}.", file.string());
        SDL_SetWindowIcon(_window.Native(), icon);
        SDL_FreeSurface(icon);
    }

    Vec2i PixelSize() const {
        Vec2i size;
        SDL_GL_GetDrawableSize(_window.Native(), &size.x, &size.y);
        return size;
    }

    /// Events are in points from the top left; on a dense display a point is several pixels.
    Vec2 ToScreen(int x, int y) const {
        Vec2i points;
        SDL_GetWindowSize(_window.Native(), &points.x, &points.y);
        const Vec2 fromBottomLeft(float(x) + 0.5f, float(points.y - y) - 0.5f);
        return fromBottomLeft * Vec2(PixelSize()) / Vec2(points) - Vec2(Screen::Origin());
    }

    /// SDL reports the first finger as the left mouse button, and the game uses no other.
    void Handle(const SDL_Event& event, App& app) {
        _lastEventTime = WallSeconds();
        switch (event.type) {
            case SDL_QUIT: return App::RequestQuit();
            case SDL_WINDOWEVENT: return HandleWindow(event.window, app);
            case SDL_MOUSEMOTION: return Input::QueueMove(ToScreen(event.motion.x, event.motion.y));
            case SDL_MOUSEWHEEL: return Input::QueueWheel(event.wheel.preciseY);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return HandleButton(event.button);
            case SDL_TEXTINPUT: return Input::QueueText(event.text.text);
            case SDL_KEYDOWN:
                if (TogglesFullscreen(event.key)) return SetFullscreen(!_place.fullscreen);
                return HandleKey(event.key.keysym);
        }
    }

    static void HandleKey(const SDL_Keysym& key) {
        const bool command = (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
        switch (key.sym) {
            case SDLK_BACKSPACE: return Input::QueueKey(Input::Key::Backspace);
            case SDLK_DELETE: return Input::QueueKey(Input::Key::Delete);
            case SDLK_LEFT: return Input::QueueKey(Input::Key::Left);
            case SDLK_RIGHT: return Input::QueueKey(Input::Key::Right);
            case SDLK_HOME: return Input::QueueKey(Input::Key::Home);
            case SDLK_END: return Input::QueueKey(Input::Key::End);
            case SDLK_RETURN:
            case SDLK_KP_ENTER: return Input::QueueKey(Input::Key::Enter);
            case SDLK_F12: return Input::QueueKey(Input::Key::Console);
            case SDLK_a:
                if (command) Input::QueueKey(Input::Key::SelectAll);
                return;
        }
    }

    /// Only while a field has the focus, so that a phone shows its keyboard then and a desktop's input method
    /// composes nothing otherwise.
    void FollowTextFocus() {
        if (Input::WantsText() == _takingText) return;
        _takingText = Input::WantsText();
        if (_takingText) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }

    void SetFullscreen(bool fullscreen) {
        ShowWholeAgain();
        // The size out of full screen is the one to come back to.
        if (fullscreen && !_place.fullscreen) KeepSize();
        if (SDL_SetWindowFullscreen(_window.Native(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            return Log::Warning("[Window] Cannot {} full screen: {}", fullscreen ? "go to" : "leave", SDL_GetError());
        }
        _place.fullscreen = fullscreen;
        if (!_placeFile.empty()) _place.Save(_placeFile);
    }

    void KeepSize() {
        Vec2i points;
        SDL_GetWindowSize(_window.Native(), &points.x, &points.y);
        _place.size = points;
    }

    void KeepPlace() {
        if (_placeFile.empty()) return;
        if (!_place.fullscreen && !_minimized) KeepSize();
        _place.Save(_placeFile);
    }

    void HandleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        const Vec2 position = ToScreen(event.x, event.y);
        if (event.state == SDL_RELEASED) {
            if (std::exchange(_pressed, false)) Input::QueueRelease(position);
        } else if (Rect{{}, Screen::Size()}.Contains(position)) {
            _pressed = true;
            Input::QueuePress(position);
        }
    }

    void HandleWindow(const SDL_WindowEvent& event, App& app) {
        if (ChangesWhatIsShown(event.event)) ShowWholeAgain();
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_FOCUS_LOST: return app.SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                _minimized = event.event == SDL_WINDOWEVENT_MINIMIZED;
                return app.SetPaused(_minimized);
        }
    }

    double TakeElapsed() {
        const double now = WallSeconds();
        return std::max(now - std::exchange(_lastTime, now), 0.0);
    }

    int TakeDueSteps() {
        _owed += TakeElapsed();
        const double due = std::floor((_owed + StepTolerance) / Time::StepSeconds);
        _owed -= due * Time::StepSeconds;
        if (due > MostStepsPerFrame) Time::Skip((due - MostStepsPerFrame) * Time::StepSeconds);
        return int(std::min<double>(due, MostStepsPerFrame));
    }

    Uint32 MillisecondsToNextStep() const {
        return Uint32(std::max(CeilToInt((Time::StepSeconds - StepTolerance - _owed) * 1000), 1));
    }

    void RunFrame(App& app) {
        const int steps = TakeDueSteps();
        if (steps <= 0) return SDL_Delay(MillisecondsToNextStep());
        const Vec2i window = PixelSize();
        if (window != Screen::WindowSize()) Screen::FitInto(window);
        for (int step = 0; step < steps; ++step) app.Step();
        _stepsSinceFrame += steps;
        if (IsResting() && _stepsSinceFrame < StepsPerRestingFrame) return;
        _stepsSinceFrame = 0;
        _drewParts = false;
        Guarded([&] {
            // A picture like the last is not shown again, unless the window has lost it: it still shows it.
            const bool unchanged = Renderer::DrawFrame().unchanged;
            if (unchanged && _wholeShowsOwed == 0) return;
            _drewParts = !unchanged && !IsWhole(Renderer::DrawnParts());
            // A window of the picture's size that can take parts of it, and holds the rest of it, is sent only what
            // was drawn again, which on a software driver saves copying the whole picture twice.
            if (_window.ShowsParts() && window == Screen::WindowSize() && _drewParts && _wholeShowsOwed == 0) {
                Renderer::PresentDrawnParts();
                if (_window.ShowParts(Renderer::DrawnParts(), window)) return;
                // The window was resized under the picture, which the swap below shows whole instead.
                ShowWholeAgain();
            }
            // The renderer's picture is whole even where only parts of it were drawn again.
            Renderer::Present(window);
            _window.Show();
            if (!_window.ShowsParts() || _window.IsOfSize(window)) _wholeShowsOwed = std::max(_wholeShowsOwed - 1, 0);
        });
        if (redrawCheckAsked) Guarded([&] { CheckRedraw(); });
    }

    /// The frame just shown, drawn again whole with nothing stepped between, and kept in the check's file while the
    /// process stands still: the window's own pixels must then be the same.
    void CheckRedraw() {
        redrawCheckAsked = 0;
        Renderer::DrawAgain();
        Renderer::DrawFrame();
        SavePicture(Renderer::ReadPixels(), _redrawCheck);
        _window.WaitForDisplay();
        std::raise(SIGSTOP);
    }

    /// What the window shows may be gone, cut or of another size: it is given whole pictures until it holds one of its
    /// size. The driver learns of a new size only when a picture is swapped in, so the first swapped in after a change
    /// may be cut to the size before, and the rest of the window keep what the display left there, pieces of earlier
    /// frames among it.
    void ShowWholeAgain() {
        Renderer::DrawAgain();
        _wholeShowsOwed = WholeShowsAfterChange;
    }

    /// A frame drawn whole, as with the world or a screen that changes all over, is never held back.
    bool IsResting() const { return _drewParts && WallSeconds() - _lastEventTime > RestAfterSeconds; }

    VideoSystem _video{VideoSystem::Kind::Display};
    std::filesystem::path _placeFile;
    std::filesystem::path _redrawCheck;
    /// Made once the video service is there, which tells the display's size.
    WindowPlace _place;
    GlWindow _window;
    double _lastTime = 0;
    /// Real time that no step has covered yet.
    double _owed = 0;
    double _lastEventTime = 0;
    int _stepsSinceFrame = 0;
    /// The last frame drawn changed only parts of the picture.
    bool _drewParts = false;
    /// Whole pictures to be swapped in at the window's size before only parts of one are sent.
    int _wholeShowsOwed = WholeShowsAfterChange;
    bool _minimized = false;
    bool _pressed = false;
    bool _takingText = false;
};

Window::Window(const WindowSettings& settings) : _host(std::make_unique<Host>(settings)) {}

Window::~Window() = default;

void Window::Run(App& app) {
    _host->Run(app);
}

}  // namespace engine
