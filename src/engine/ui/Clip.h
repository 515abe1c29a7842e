#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {
class Camera;
class ClipFile;
}  // namespace engine

namespace engine::ui {

/// Plays an animated WebP in real time, or shows a camera's picture, cropped to fill the rectangle. A missing file is
/// a warning: it is prepared all the same, with no frames, and shows nothing.
class Clip final : public Graphic {
public:
    explicit Clip(std::string_view name = {}) { SetClip(name); }

    bool loop = true;
    bool playOnEnable = false;
    float cornerRadius = 0;
    /// A camera with a `targetSize`, to show instead of a file.
    Ref<Camera> camera;

    /// In the step after Prepare or the first Play.
    Event<> onPrepared;
    /// With the index of each frame as it comes up; none is skipped.
    Event<int> onFrame;
    /// At the end of each pass.
    Event<> onFinished;

    /// assets/clips/NAME.webp. Another name stops the playing.
    void SetClip(std::string_view name);
    void SetFile(std::filesystem::path path);

    void Prepare();
    /// From the current frame, or from the start once it has finished.
    void Play();
    void Pause() { _playing = false; }
    /// Also rewinds.
    void Stop();
    bool IsPlaying() const { return _playing; }

    int FrameCount() const;
    int Frame() const { return _frame; }
    void SetFrame(int frame);

    void Paint(Painter& painter) override;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Load();
    void Advance();
    void Finish();

    std::filesystem::path _path;
    std::shared_ptr<ClipFile> _file;
    bool _preparing = false;
    bool _prepared = false;
    bool _playing = false;
    bool _finished = false;
    bool _frameReported = false;
    int _frame = 0;
    float _frameAge = 0;
};

}  // namespace engine::ui
