/*
 * Draws each frame into a picture of its own, held per graphics context, which Present or
 * PresentDrawnParts then copies into the window. DrawFrame first draws the cameras that fill
 * textures, then the screen: the main camera's world between the canvases behind and over it, or
 * the canvases alone. In that flat case a kept description of the last frame can cut the work down
 * to the changed parts, or to nothing. Whatever else draws into the picture has to forget that
 * description, or the next flat frame would build on pixels that are gone.
 */
#include "engine/render/Renderer.h"

#include <map>
#include <optional>

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Screen.h"
#include "engine/core/Static.h"
#include "engine/render/KeptPicture.h"
#include "engine/render/StillPicture.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/WorldPass.h"
#include "engine/render/paint/Painter.h"
#include "engine/render/paint/TextureCache.h"
#include "engine/render/paint/WorldGraphic.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

using Smoothing = gl::RenderTarget::Smoothing;

constexpr Color MarginColor = Color::Hex(0x1d1033);

// `kept` tells what `screen` shows, so the two have to change together: a new or overdrawn screen
// calls for kept.Forget().
struct Pictures {
    std::optional<gl::RenderTarget> screen;
    KeptPicture kept;
    /// Made for a kept picture once only parts of it are drawn.
    std::optional<gl::RenderTarget> still;
    StillPicture stillPlan;
    /// What the last frame drew again.
    std::vector<Rect> drawn;
    /// By the id of their camera.
    std::map<uint64_t, gl::RenderTarget> textures;
    uint64_t sceneLoads = 0;
};

// These follow the context, which outlives the app, so neither is a Static.
bool started = false;
bool keepsPicture = false;
Static<int> qualityLevel{1};

/// The painters cover the whole window, margins included.
Mat4 CanvasToClip() {
    const Rect canvas = ui::WindowRect();
    return glm::ortho(canvas.min.x, canvas.max.x, canvas.min.y, canvas.max.y, -1e5f, 1e5f);
}

void DrawBackdrop() {
    Painter painter(CanvasToClip());
    ui::Draw(painter, ui::Pass::BehindWorld);
}

void ClearWithin(std::span<const Rect> parts, Color color) {
    // glClear heeds the scissor box but not the viewport, so the box limits it to the part. Left
    // on, the test would clip whatever is drawn next.
    glEnable(GL_SCISSOR_TEST);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    for (const Rect& part : parts) {
        const Vec2i from = glm::round(part.min), to = glm::round(part.max);
        glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

void DrawCamera(const Camera& camera, const gl::RenderTarget& target) {
    auto& world = gl::PerContext<gl::WorldPass>();
    const DrawList list(camera.CurrentView());
    // With no meshes there are no edges to smooth.
    const bool isFlat = list.Batches().empty();
    isFlat ? target.BeginFlat(camera.background) : target.BeginWorld(camera.background);
    // After the clear and before the scenery, so that the world covers it. A camera that fills a
    // texture gets no backdrop.
    if (camera.DrawsToScreen()) DrawBackdrop();
    world.DrawScenery(list);
    WorldGraphic::PaintAll(list.CurrentView(), camera.node.Rotation());
    world.DrawEffects(list);
    if (!isFlat) target.EndWorld();
    if (camera.postProcessing) world.DrawVignette();
}

void DrawTextureCameras(Pictures& pictures) {
    // Targets are taken over from the last frame's map only for cameras that still run at the same
    // size. The rest are destroyed with `previous` or the extracted node, so the textures of gone
    // cameras do not pile up.
    auto previous = std::exchange(pictures.textures, {});
    for (const auto& camera : Camera::Running()) {
        if (!camera || camera->DrawsToScreen()) continue;
        const uint64_t id = camera.Life().Id();
        if (auto kept = previous.extract(id); kept && kept.mapped().Size() == camera->targetSize) {
            pictures.textures.insert(std::move(kept));
        }
        DrawCamera(*camera, pictures.textures.try_emplace(id, camera->targetSize, Smoothing::Samples).first->second);
    }
}

/// Paints, into the bound target, the things of the two painters from the `from`th to before the `to`th, in the
/// order of the contents, where the backdrop's come first and a mark of their end follows them.
void PaintBetween(Painter& backdrop, Painter& overlay, size_t backdropCount, std::span<const Rect> areas,
                  std::span<const size_t> from, std::span<const size_t> to) {
    std::vector<Painter::Part> under, over;
    for (size_t i = 0; i < areas.size(); ++i) {
        // With 3 things in the backdrop, 0 to 2 are its own, 3 is the mark and 4 is the overlay's
        // first. From 2 to 6 thus becomes 2 to 3 in the backdrop and 0 to 2 in the overlay.
        const auto inOverlay = [&](size_t index) { return index > backdropCount ? index - backdropCount - 1 : 0; };
        under.push_back({areas[i], std::min(from[i], backdropCount), std::min(to[i], backdropCount)});
        // SIZE_MAX means to the end and is passed on whole, since the subtraction would turn it
        // into an ordinary index.
        over.push_back({areas[i], inOverlay(from[i]), to[i] == SIZE_MAX ? SIZE_MAX : inOverlay(to[i])});
    }
    backdrop.DrawParts(under);
    overlay.DrawParts(over);
}

/// Draws the parts again: each starts from the still picture, painted first where it must be, or from nothing.
void DrawParts(Pictures& pictures, std::span<const StillPicture::Use> uses, Painter& backdrop, Painter& overlay) {
    const gl::RenderTarget& screen = *pictures.screen;
    if (!pictures.still || pictures.still->Size() != screen.Size()) {
        pictures.still.emplace(screen.Size(), Smoothing::Filter);
        pictures.stillPlan.Forget();
    }
    const size_t backdropCount = backdrop.Contents().size();
    std::vector<Rect> areas, cleared;
    std::vector<size_t> from, to;
    // The first pass brings the still picture up to date: for the uses that ask for it, everything
    // below index `still` is painted within `area`.
    for (const StillPicture::Use& use : uses) {
        if (!use.paint) continue;
        areas.push_back(use.area);
        from.push_back(0);
        to.push_back(use.still);
    }
    if (!areas.empty()) {
        pictures.still->BindForDrawing();
        ClearWithin(areas, MarginColor);
        PaintBetween(backdrop, overlay, backdropCount, areas, from, to);
    }

    screen.BindForDrawing();
    areas.clear(), from.clear(), to.clear();
    pictures.still->BindForReading();
    // The second pass builds each part on the screen: the copy from the still picture holds the
    // contents before `still`, and the rest is painted over it. Where `still` is 0 nothing lies
    // beneath, so the part starts from the margin colour.
    for (const StillPicture::Use& use : uses) {
        if (use.still == 0) {
            cleared.push_back(use.part);
        } else {
            // Rounded as in ClearWithin, so copied and cleared parts meet on the same pixel edges.
            // Source and destination are the same rectangle, so nothing is scaled.
            const Vec2i low = glm::round(use.part.min), high = glm::round(use.part.max);
            glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
        }
        areas.push_back(use.part);
        from.push_back(use.still);
        to.push_back(SIZE_MAX);
    }
    ClearWithin(cleared, MarginColor);
    PaintBetween(backdrop, overlay, backdropCount, areas, from, to);
    // Their contents are on the screen by now, and must not be painted again when the painters
    // end.
    backdrop.Discard();
    overlay.Discard();
}

/// A flat frame, of canvases alone. Where the picture is kept, only what changed is drawn again. Gives whether
/// nothing had.
bool DrawFlat(Pictures& pictures, Painter& overlay) {
    const gl::RenderTarget& screen = *pictures.screen;
    // A painter that is not discarded paints when it goes out of scope, which is after the target
    // was cleared below: the backdrop at the return from here, the overlay at the return from
    // DrawScreen, and so on top.
    Painter backdrop(CanvasToClip());
    if (!overlay.HidesTarget()) ui::Draw(backdrop, ui::Pass::BehindWorld);
    // What a camera draws into a texture can change with nothing else.
    pictures.drawn = {Rect{{0, 0}, Vec2(screen.Size())}};
    if (!keepsPicture || !pictures.textures.empty()) {
        pictures.kept.Forget();
        screen.BeginFlat(MarginColor);
        return false;
    }

    KeptPicture::Contents contents = backdrop.Contents();
    // The mark keeps the two lists apart: without it, a graphic that moves from the end of the
    // backdrop to the start of the overlay would leave the contents the same. PaintBetween allows
    // for it in its indices.
    contents.emplace_back(0, Rect{});
    for (const auto& painted : overlay.Contents()) contents.push_back(painted);
    const Rect whole{{0, 0}, Vec2(screen.Size())};
    const std::vector<Rect> parts = pictures.kept.Changes(contents, whole);
    pictures.drawn = parts;
    if (parts.empty()) {
        backdrop.Discard();
        overlay.Discard();
        return true;
    }
    if (parts.size() == 1 && parts[0] == whole) {
        screen.BeginFlat(MarginColor);
        return false;
    }
    DrawParts(pictures, pictures.stillPlan.Plan(pictures.kept, contents, parts, whole), backdrop, overlay);
    return false;
}

/// The canvases over the world are gathered first and drawn last: under a full screen there is no world to draw.
/// Gives whether the picture is as the last frame left it.
bool DrawScreen(Pictures& pictures) {
    const gl::RenderTarget& screen = *pictures.screen;
    screen.BindForDrawing();
    Painter overlay(CanvasToClip());
    ui::Draw(overlay, ui::Pass::OverWorld);

    const Ref<Camera> camera = Camera::Main();
    if (camera && !overlay.HidesTarget()) {
        // The world is drawn over the whole picture, so the kept description no longer fits it.
        pictures.kept.Forget();
        pictures.drawn = {Rect{{0, 0}, Vec2(screen.Size())}};
        DrawCamera(*camera, screen);
        return false;
    }
    return DrawFlat(pictures, overlay);
}

/// The renderer's own picture, of the window's size, made anew when that or the way of smoothing changed.
Pictures& PicturesFor(Renderer::Quality quality) {
    // A Still frame takes samples whatever the device and the level. Asking for one between Live
    // frames on a software renderer therefore remakes the target both ways, and the kept picture
    // is lost with it.
    const bool isCheap = quality == Renderer::Quality::Live && (gl::IsSoftware() || *qualityLevel == 0);
    const Smoothing smoothing = isCheap ? Smoothing::Filter : Smoothing::Samples;
    auto& pictures = gl::PerContext<Pictures>();
    if (!pictures.screen || !pictures.screen->Is(Screen::WindowSize(), smoothing)) {
        pictures.screen.emplace(Screen::WindowSize(), smoothing);
        pictures.kept.Forget();
    }
    return pictures;
}

}  // namespace

Color Pixels::At(int x, int y) const {
    const auto channel = [&](int index) { return float(rgba.at(size_t(y * size.x + x) * 4 + index)) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Pixels Pixels::Cropped(Vec2i topLeft, Vec2i cropSize) const {
    // The corner is held inside the picture first, so at least one pixel remains. From 100 by 50,
    // a crop of 20 by 20 at (90, -5) gives the 10 by 20 at (90, 0). The picture itself must not be
    // empty.
    topLeft = glm::clamp(topLeft, Vec2i(0), size - 1);
    Pixels result{glm::clamp(cropSize, Vec2i(1), size - topLeft), {}};
    for (int y = 0; y < result.size.y; ++y) {
        const auto row = rgba.begin() + ((topLeft.y + y) * size.x + topLeft.x) * 4;
        result.rgba.insert(result.rgba.end(), row, row + result.size.x * 4);
    }
    return result;
}

void Renderer::Start() {
    started = true;
    glDisable(GL_DITHER);
}

void Renderer::Stop() {
    gl::EndContext();
    started = false;
}

bool Renderer::IsStarted() {
    return started;
}

void Renderer::SetQualityLevel(int level) {
    qualityLevel = level;
}

FrameStats Renderer::DrawFrame(Quality quality) {
    auto& pictures = PicturesFor(quality);

    const uint64_t sceneLoads = Scenes::LoadCount();
    // Tells the cache of a new scene once for each change in the load count, before anything of
    // that scene is drawn.
    if (std::exchange(pictures.sceneLoads, sceneLoads) != sceneLoads) TextureCache::Current().StartScene();
    TextureCache::Current().Trim();
    DrawTextureCameras(pictures);
    // True only when no camera drew: a world on the screen and a camera's texture both make
    // DrawScreen give false.
    const bool unchanged = DrawScreen(pictures);

    gl::PerContext<gl::WorldPass>().ForgetDeadMeshes();
    const gl::DrawCounts counts = gl::TakeDrawCounts();
    return {counts.calls, counts.triangles, 0, unchanged};
}

FrameStats Renderer::DrawWorld(const DrawList& list, Color background) {
    auto& pictures = PicturesFor(Quality::Live);
    const gl::RenderTarget& screen = *pictures.screen;
    pictures.kept.Forget();
    pictures.drawn = {Rect{{0, 0}, Vec2(screen.Size())}};
    auto& world = gl::PerContext<gl::WorldPass>();
    screen.BeginWorld(background);
    world.DrawScenery(list);
    world.DrawEffects(list);
    screen.EndWorld();
    const gl::DrawCounts counts = gl::TakeDrawCounts();
    return {counts.calls, counts.triangles};
}

void Renderer::KeepPicture(bool keep) {
    keepsPicture = keep;
    gl::PerContext<Pictures>().kept.Forget();
}

void Renderer::DrawAgain() {
    gl::PerContext<Pictures>().kept.Forget();
}

void Renderer::Present(Vec2i windowSize) {
    const gl::RenderTarget& screen = gl::PerContext<Pictures>().screen.value();
    const Vec2i size = screen.Size();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Only while the window is being resized does the picture differ from it.
    if (size != windowSize) {
        // The copy below is not scaled and starts at the bottom left, so a larger window has a
        // strip above or to the right that only this clear fills.
        glClearColor(MarginColor.r, MarginColor.g, MarginColor.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    screen.BindForReading();
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

std::span<const Rect> Renderer::DrawnParts() {
    return gl::PerContext<Pictures>().drawn;
}

void Renderer::PresentDrawnParts() {
    const Pictures& pictures = gl::PerContext<Pictures>();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    pictures.screen.value().CopyParts(pictures.drawn);
}

Pixels Renderer::ReadPixels() {
    const gl::RenderTarget& screen = gl::PerContext<Pictures>().screen.value();
    Pixels pixels{screen.Size(), {}};
    const ptrdiff_t stride = pixels.size.x * 4;
    pixels.rgba.resize(stride * pixels.size.y);
    screen.BindForReading();
    glReadPixels(0, 0, pixels.size.x, pixels.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    // GL gives the bottom row first, and Pixels holds the top row first. Rows swap from the
    // outside in: of 5 rows, 0 with 4 and 1 with 3, while the middle one stays.
    for (int y = 0; y < pixels.size.y / 2; ++y) {
        const auto row = pixels.rgba.begin() + y * stride;
        std::swap_ranges(row, row + stride, pixels.rgba.end() - (y + 1) * stride);
    }
    return pixels;
}

void Renderer::Finish() {
    glFinish();
}

const gl::Texture* Renderer::TextureOf(const Camera& camera) {
    const auto& textures = gl::PerContext<Pictures>().textures;
    const auto found = textures.find(camera.Life().Id());
    // The pointer leads into the map and holds until a later DrawFrame drops or resizes that
    // camera's target.
    return found == textures.end() ? nullptr : &found->second.Picture();
}

}  // namespace engine
