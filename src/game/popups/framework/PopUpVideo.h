#pragma once

#include "game/Game.h"

namespace engine::ui {
class CanvasGroup;
class Clip;
}  // namespace engine::ui

namespace vintral {

class SmoothVideoLooper;

/// The screen on which a popup shows its clip. The picture fades in once the popup has arrived.
class PopUpVideo final : public Component {
public:
    static Ref<PopUpVideo> Build(Node& parent, Vec2 size, std::string_view clip = {});

    void SetClip(std::string_view name);
    void Play();
    void PlayWithPause(int seconds);
    /// Stops it when the popup has faded out.
    void Close();
    void CloseVideoPlayerCanvasGroup();

private:
    void Reveal();
    void OpenVideoPlayerCanvasGroup();

    Ref<ui::Clip> videoPlayer;
    Ref<SmoothVideoLooper> smoothVideoLooper;
    Ref<ui::CanvasGroup> videoPlayerCanvasGroup;
};

}  // namespace vintral
