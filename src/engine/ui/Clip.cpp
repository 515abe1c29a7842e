/*
 * Steps through a clip's frames on unscaled time and paints the current one, or a camera's
 * texture. Prepare and Play only set flags; the next OnUpdate opens the file, raises onPrepared
 * and advances if the clip is playing. A frame is reported through onFrame before its time starts
 * to count.
 */
#include "engine/ui/Clip.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/paint/ClipFile.h"
#include "engine/render/paint/Painter.h"

namespace engine::ui {
namespace {

/// The middle part of a picture that has the shape of `area`.
Rect Cropped(Vec2 picture, Vec2 area) {
    // A 200 by 100 picture in a square area of 100 has shares {0.5, 1}, so it keeps its full
    // height and 0.25 to 0.75 of its width.
    const Vec2 share = area / picture;
    const Vec2 half = share / (2 * std::max(share.x, share.y));
    return {0.5f - half, 0.5f + half};
}

}  // namespace

void Clip::SetClip(std::string_view name) {
    SetFile(name.empty() ? std::filesystem::path() : Paths::Asset(fmt::format("clips/{}.webp", name)));
}

void Clip::SetFile(std::filesystem::path path) {
    if (path == _path) return;
    Stop();
    _path = std::move(path);
    _file.reset();
    _prepared = false;
}

void Clip::Prepare() {
    _preparing = true;
}

void Clip::Play() {
    if (_finished) SetFrame(0);
    if (!_prepared) Prepare();
    _playing = true;
}

void Clip::Stop() {
    _playing = false;
    SetFrame(0);
}

int Clip::FrameCount() const {
    return _file ? _file->FrameCount() : 0;
}

void Clip::SetFrame(int frame) {
    // The outer max comes last, so with no file, where the upper bound is -1, the frame is still
    // 0.
    _frame = std::max(std::min(frame, FrameCount() - 1), 0);
    _frameAge = 0;
    _finished = _frameReported = false;
}

void Clip::OnEnable() {
    if (playOnEnable) Play();
}

void Clip::OnUpdate() {
    // The flag is cleared before the listeners run, so a Prepare called from one of them holds for
    // the next step.
    if (std::exchange(_preparing, false)) {
        if (!_prepared) Load();
        onPrepared.Raise();
    }
    if (_playing && _file) Advance();
}

void Clip::Load() {
    // Set even when opening fails, so a bad file is not tried again until the path changes.
    _prepared = true;
    if (_path.empty()) return;
    _file = ClipFile::Open(_path);
    if (!_file) Log::Warning("The clip {} cannot be read", _path.string());
}

void Clip::Advance() {
    if (_frameReported) {
        _frameAge += Time::UnscaledDelta();
        const float overdue = _frameAge - _file->FrameSeconds(_frame);
        if (overdue < 0) return;
        if (_frame + 1 == FrameCount()) return Finish();
        ++_frame;
        // Time left over counts towards the next frame, up to one step's worth: a frame of 0.1 s
        // left at age 0.13 starts the next at 0.03.
        _frameAge = std::min(overdue, Time::UnscaledDelta());
    }
    _frameReported = true;
    onFrame.Raise(_frame);
}

void Clip::Finish() {
    // The state is settled before onFinished, so a listener may call Play or Stop and have it
    // last.
    if (loop) SetFrame(0);
    _playing = loop;
    _finished = !loop;
    onFinished.Raise();
}

void Clip::Paint(Painter& painter) {
    const Rect rect = LocalRect();
    if (color.a <= 0 || !painter.IsVisible(rect)) return;
    const gl::Texture* texture = camera ? Renderer::TextureOf(*camera) : _file ? &_file->TextureOf(_frame) : nullptr;
    if (!texture) return;

    Rect part = Cropped(texture->Size(), rect.Size());
    if (!camera) std::swap(part.min.y, part.max.y);
    const Painter::Scope scope(painter);
    if (cornerRadius > 0) painter.Clip(rect, cornerRadius);
    painter.DrawTexture(texture->Id(), rect, color, part);
}

}  // namespace engine::ui
