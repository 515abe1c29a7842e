/*
 * Draws the game's picture and reads it back as pixels for a PNG or an animated WebP, or times the
 * drawing of one frame. Capturing and measuring both go through EnsureGraphics, which starts the
 * graphics once, offscreen unless DrawOnDisplay was called before. ClipRecorder captures a picture
 * per AddFrame, stamps it with the summed length of the earlier ones, and writes the file in Save.
 */
#include "engine/host/Capture.h"

#include <chrono>
#include <functional>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include "engine/core/Paths.h"
#include "engine/core/Screen.h"
#include "engine/host/GlWindow.h"

namespace engine {
namespace {

constexpr float ClipQuality = 62;
/// Of 0..6: quick, and within a tenth of the smallest file.
constexpr int ClipEffort = 4;

// Read once, when EnsureGraphics makes its window; a later change would have no effect.
bool onDisplay = false;

struct Graphics {
    VideoSystem video;
    GlWindow window;

    Graphics(VideoSystem::Kind kind, Vec2i size) : video(kind), window(video, "", size) {}
};

/// Null when a host's window had started the graphics already.
const Graphics* EnsureGraphics() {
    // Never destroyed: by the time statics go, the driver may have shut itself down.
    static const Graphics* const graphics = []() -> const Graphics* {
        if (Renderer::IsStarted()) return nullptr;
        if (!onDisplay) return new Graphics(VideoSystem::Kind::Offscreen, {16, 16});
        auto* shown = new Graphics(VideoSystem::Kind::Display, Screen::WindowSize());
        // Each picture is timed as it is drawn, not as it waits for the display.
        SDL_GL_SetSwapInterval(0);
        SDL_ShowWindow(shown->window.Native());
        return shown;
    }();
    return graphics;
}

/// Into the window, as the game's host does.
void Present(const GlWindow& window) {
    Vec2i size;
    // The size in pixels, which on a high-DPI display is larger than the window's own size.
    SDL_GL_GetDrawableSize(window.Native(), &size.x, &size.y);
    Renderer::Present(size);
    SDL_GL_SwapWindow(window.Native());
}

/// Draws a frame and shows it as the window would, and times that until it is finished.
FrameStats Measured(const std::function<FrameStats()>& draw) {
    // Comes before the clock starts, so the first measurement does not include starting the
    // graphics.
    const Graphics* graphics = EnsureGraphics();
    const auto start = std::chrono::steady_clock::now();
    FrameStats stats = draw();
    if (graphics) Present(graphics->window);
    // GL may return before the drawing is done; waiting here puts that work inside the measured
    // time.
    Renderer::Finish();
    stats.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return stats;
}

[[noreturn]] void FailToWrite(const std::filesystem::path& file) {
    throw std::runtime_error("Cannot write " + file.string());
}

int Milliseconds(double seconds) {
    return RoundToInt(seconds * 1000);
}

}  // namespace

void DrawOnDisplay() {
    if (Renderer::IsStarted()) throw std::logic_error("The graphics have started already");
    onDisplay = true;
}

Pixels CaptureFrame() {
    EnsureGraphics();
    Renderer::DrawFrame(Renderer::Quality::Still);
    return Renderer::ReadPixels();
}

void SaveScreenshot(const std::filesystem::path& file) {
    SavePicture(CaptureFrame(), file);
}

void SavePicture(const Pixels& pixels, const std::filesystem::path& file) {
    // A failure here is not reported by itself: without the folder, the write below fails and
    // throws.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // The surface borrows the pixels without copying them, so they must outlive it. A row takes 4
    // bytes a pixel: 2160 bytes at a width of 540.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.rgba.data()), pixels.size.x, pixels.size.y, 32,
                                           pixels.size.x * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) FailToWrite(file);
}

FrameStats MeasureFrame() {
    return Measured([] { return Renderer::DrawFrame(); });
}

FrameStats MeasureWorldFrame(const DrawList& alone, Color background) {
    return Measured([&] { return Renderer::DrawWorld(alone, background); });
}

// Holds the libwebp encoder and the settings shared by all frames. The first frame fixes the
// canvas size, and later frames must match it.
struct ClipRecorder::Encoder {
    explicit Encoder(Vec2i size) : animation(WebPAnimEncoderNew(size.x, size.y, nullptr)) {
        if (!animation || !WebPConfigPreset(&config, WEBP_PRESET_DRAWING, ClipQuality)) {
            throw std::runtime_error("Cannot start a WebP encoder");
        }
        // Set after the preset, which fills in the whole config.
        config.method = ClipEffort;
    }
    ~Encoder() { WebPAnimEncoderDelete(animation); }

    WebPAnimEncoder* animation;
    WebPConfig config;
};

ClipRecorder::ClipRecorder(std::optional<Rect> crop) : _crop(crop) {}

// Defined here, where Encoder is a complete type, as unique_ptr needs to delete it.
ClipRecorder::~ClipRecorder() = default;

void ClipRecorder::AddFrame(float seconds) {
    Pixels pixels = CaptureFrame();
    if (_crop) {
        const Vec2 whole = pixels.size;
        // Turns fractions into pixels: of a 540x960 picture, a crop from (0, 0.5) to (1, 1) keeps
        // 540x480 pixels starting at (0, 480).
        pixels = pixels.Cropped(glm::round(_crop->min * whole), glm::round(_crop->Size() * whole));
    }
    if (!_encoder) _encoder = std::make_unique<Encoder>(pixels.size);

    WebPPicture picture;
    bool added = WebPPictureInit(&picture);
    // Must be set before the import, which picks the buffer to fill by it.
    picture.use_argb = 1;
    picture.width = pixels.size.x;
    picture.height = pixels.size.y;
    // The import ignores alpha, so the clip is opaque. The stamp is the frame's start, rounded
    // from the sum so that errors do not build up: frames of 1/60 s start at 0, 17, 33 and 50 ms.
    added = added && WebPPictureImportRGBX(&picture, pixels.rgba.data(), pixels.size.x * 4) &&
            WebPAnimEncoderAdd(_encoder->animation, &picture, Milliseconds(_seconds), &_encoder->config);
    // Freed before the check, so that a failed frame releases its memory too.
    WebPPictureFree(&picture);
    if (!added) throw std::runtime_error("Cannot add a frame to the clip");
    _seconds += seconds;
}

void ClipRecorder::Save(const std::filesystem::path& file) {
    // Taken out of the recorder, so the encoder is freed even when saving throws, and the next
    // AddFrame begins a new clip at time zero.
    const std::unique_ptr<Encoder> encoder = std::move(_encoder);
    const int end = Milliseconds(std::exchange(_seconds, 0));
    WebPData data{};
    // The null frame marks the end time, which gives the last picture its length. With no frame
    // added there is no encoder, and Save throws.
    const bool saved = encoder && WebPAnimEncoderAdd(encoder->animation, nullptr, end, nullptr) &&
                       WebPAnimEncoderAssemble(encoder->animation, &data) &&
                       Paths::WriteFile(file, {reinterpret_cast<const char*>(data.bytes), data.size});
    WebPDataClear(&data);
    if (!saved) FailToWrite(file);
}

}  // namespace engine
