#include "engine/host/GlWindow.h"

#include <atomic>

#include <SDL.h>
#include <fmt/format.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/StartupError.h"
#include "engine/host/QuietDrivers.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

[[noreturn]] void FailForGraphics(const std::string& reason) {
    throw StartupError(fmt::format(
        "OpenGL ES 3.0 is not available ({}). Install your graphics driver, or run scripts/setup for a software one.",
        reason));
}

/// The few calls of the X library that the window makes itself, beside SDL, where SDL speaks X.
struct XLibrary {
    using Handler = int (*)(void* display, void* error);
    using SetHandler = Handler (*)(Handler);
    using Sync = int (*)(void* display, int discard);
    using GetGeometry = int (*)(void* display, unsigned long drawable, unsigned long* root, int* x, int* y,
                                unsigned* width, unsigned* height, unsigned* border, unsigned* depth);

    XLibrary() {
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") handle = SDL_LoadObject("libX11.so.6");
        if (!handle) return;
        setHandler = reinterpret_cast<SetHandler>(SDL_LoadFunction(handle, "XSetErrorHandler"));
        sync = reinterpret_cast<Sync>(SDL_LoadFunction(handle, "XSync"));
        getGeometry = reinterpret_cast<GetGeometry>(SDL_LoadFunction(handle, "XGetGeometry"));
    }
    XLibrary(const XLibrary&) = delete;
    ~XLibrary() {
        if (handle) SDL_UnloadObject(handle);
    }

    void* handle = nullptr;
    SetHandler setHandler = nullptr;
    Sync sync = nullptr;
    GetGeometry getGeometry = nullptr;
};

/// Xlib's answer to a request that the X server refuses (with no GL driver, or a copy to a window resized meanwhile)
/// is to end the program. While this lives the request only fails: SDL reports it, or Caught tells, once the display
/// has answered all that was sent.
class SurviveXErrors {
public:
    explicit SurviveXErrors(const XLibrary& x) : _setHandler(x.setHandler), _errorsBefore(errors) {
        if (_setHandler) _outerHandler = _setHandler(&Count);
    }
    SurviveXErrors(const SurviveXErrors&) = delete;
    ~SurviveXErrors() {
        if (_setHandler) _setHandler(_outerHandler);
    }

    bool Caught() const { return errors != _errorsBefore; }

private:
    static int Count(void*, void*) {
        ++errors;
        return 0;
    }

    static inline std::atomic<unsigned> errors = 0;
    XLibrary::SetHandler _setHandler;
    XLibrary::Handler _outerHandler = nullptr;
    unsigned _errorsBefore;
};

/// With none of these set, SDL would try to take over a text console.
bool HasSession() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}

/// With no display SDL quietly falls back on a driver that shows nothing.
bool ShowsWindows() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

/// The extension that copies a rectangle of the back buffer to the window, which a software driver does by sending
/// only those pixels to the display.
constexpr std::string_view PartCopyExtension = "GLX_MESA_copy_sub_buffer";

bool HasExtension(std::string_view list, std::string_view name) {
    for (size_t start = 0; start < list.size();) {
        const size_t end = std::min(list.find(' ', start), list.size());
        if (list.substr(start, end - start) == name) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

VideoSystem::VideoSystem(Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    const QuietDrivers quiet;
    const bool started = (kind == Kind::Offscreen || HasSession()) && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (started && (kind == Kind::Offscreen || ShowsWindows())) return;
    if (kind == Kind::Offscreen) FailForGraphics(SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw StartupError("There is no display to open a window on. Start the game from a desktop, or set DISPLAY.");
}

VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

struct GlWindow::X : XLibrary {};

GlWindow::GlWindow(const VideoSystem&, const std::string& title, Vec2i size) : _x(std::make_unique<X>()) {
#ifdef __GLIBC__
    // A software driver makes and frees large buffers all the time. Left to itself, the allocator raises this bound
    // after the first such free, and then keeps them in the heap, whose pages stay with the process.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The window only receives finished pictures.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    {
        const QuietDrivers quiet;
        const SurviveXErrors survive(*_x);
        _window =
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
        if (_window) _context = SDL_GL_CreateContext(_window);
    }
    if (!_context) {
        const std::string reason = SDL_GetError();
        if (_window) SDL_DestroyWindow(_window);
        FailForGraphics(reason);
    }
    FindPartCopies();
    Renderer::Start();
}

/// Only on a display that speaks X with its own GL (not EGL), where the context's drawable is the window.
void GlWindow::FindPartCopies() {
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
    using CurrentDisplay = void* (*)();
    using CurrentDrawable = unsigned long (*)();
    using Extensions = const char* (*)(void* display, int screen);
    const auto currentDisplay = reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    const auto currentDrawable = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto copyParts = reinterpret_cast<CopyParts>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!currentDisplay || !currentDrawable || !extensions || !copyParts) return;
    if (!_x->setHandler || !_x->sync || !_x->getGeometry) return;
    _display = currentDisplay();
    _drawable = currentDrawable();
    if (!_display || !_drawable) return;
    // SDL opens its windows on the display's first screen.
    const char* const list = extensions(_display, 0);
    if (list && HasExtension(list, PartCopyExtension)) _copyParts = copyParts;
}

void GlWindow::Show() const {
    SDL_GL_SwapWindow(_window);
}

std::optional<Vec2i> GlWindow::DrawableSize() const {
    const SurviveXErrors survive(*_x);
    unsigned long root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!_x->getGeometry(_display, _drawable, &root, &x, &y, &width, &height, &border, &depth)) return std::nullopt;
    return Vec2i(int(width), int(height));
}

bool GlWindow::ShowParts(std::span<const Rect> parts, Vec2i pictureSize) const {
    // SDL tells of a resize only once its event is read, and the server may have resized the window since: parts
    // placed for the picture's size could then lie outside it, which the display refuses.
    if (DrawableSize() != pictureSize) return false;
    const SurviveXErrors survive(*_x);
    for (const Rect& part : parts) {
        const Vec2i from = glm::max(Vec2i(glm::round(part.min)), Vec2i(0));
        const Vec2i to = glm::min(Vec2i(glm::round(part.max)), pictureSize);
        if (glm::any(glm::lessThanEqual(to, from))) continue;
        _copyParts(_display, _drawable, from.x, from.y, to.x - from.x, to.y - from.y);
    }
    // A resize can still come between the size read and a copy: its error is to arrive while the guard stands.
    _x->sync(_display, 0);
    return !survive.Caught();
}

void GlWindow::WaitForDisplay() const {
    Renderer::Finish();
    if (_display) _x->sync(_display, 0);
}

GlWindow::~GlWindow() {
    Renderer::Stop();
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
}

}  // namespace engine
