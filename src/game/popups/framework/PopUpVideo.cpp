/*
 * Shows a clip in a rounded frame and times it to the popup around it. Play starts the looper at
 * once but begins to reveal the picture after 0.15 seconds, and Close waits equally long before
 * stopping it, so that the clip lasts through the popup's own fade. A faint icon lies under the
 * screen and shows while the clip is transparent.
 */
#include "game/popups/framework/PopUpVideo.h"

#include "engine/ui/Clip.h"
#include "game/kit/Kit.h"
#include "game/menus/effects/SmoothVideoLooper.h"

namespace vintral {
namespace {

constexpr float PopUpFadeSeconds = 0.15f;
constexpr float CornerRadius = 48;
constexpr float Rim = 10;

}  // namespace

Ref<PopUpVideo> PopUpVideo::Build(Node& parent, Vec2 size, std::string_view clip) {
    const kit::Widget well = kit::Well(parent, size, kit::Frame).Named("video").Rounded(CornerRadius);
    return AssembleOn<PopUpVideo>(well, [&](PopUpVideo& self, Node& root) {
        kit::Icon(root, "yarn_ball", 220).Alpha(0.2f);
        const kit::Widget screen = kit::Group(root, "videoScreen").Fill(Rim).Into(self.videoPlayerCanvasGroup);
        self.videoPlayerCanvasGroup->alpha = 0;
        self.videoPlayer = screen->Add<ui::Clip>(clip);
        // The inset screen needs a smaller radius to follow the frame's corner: 48 - 10 = 38.
        self.videoPlayer->cornerRadius = CornerRadius - Rim;
        self.smoothVideoLooper = screen->Add<SmoothVideoLooper>(self.videoPlayer);
    });
}

void PopUpVideo::SetClip(std::string_view name) {
    videoPlayer->SetClip(name);
}

void PopUpVideo::Play() {
    smoothVideoLooper->Init();
    Reveal();
}

void PopUpVideo::PlayWithPause(int seconds) {
    smoothVideoLooper->InitPlayWithDelayRestart(seconds);
    Reveal();
}

void PopUpVideo::Reveal() {
    // Drops a close still waiting from the last showing, which would stop the clip just started.
    CancelCalls();
    CallAfter(PopUpFadeSeconds, &PopUpVideo::OpenVideoPlayerCanvasGroup);
}

void PopUpVideo::OpenVideoPlayerCanvasGroup() {
    tween::Fade(videoPlayerCanvasGroup, 1, 0.1f).Eased(Ease::Linear);
}

void PopUpVideo::Close() {
    CallAfter(PopUpFadeSeconds, &PopUpVideo::CloseVideoPlayerCanvasGroup);
}

void PopUpVideo::CloseVideoPlayerCanvasGroup() {
    CancelCalls();
    smoothVideoLooper->StopVideo();
    // A reveal that is still fading in would raise the alpha again after it is set to 0.
    tween::Kill(videoPlayerCanvasGroup);
    videoPlayerCanvasGroup->alpha = 0;
}

}  // namespace vintral
