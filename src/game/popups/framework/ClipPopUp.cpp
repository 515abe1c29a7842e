#include "game/popups/framework/ClipPopUp.h"

#include "engine/ui/Clip.h"
#include "game/kit/Kit.h"
#include "game/menus/effects/SmoothVideoLooper.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

/// As long as the popup takes to fade in or out.
constexpr float ClipDelay = 0.15f;

}  // namespace

void ClipPopUp::AddScreen(const kit::Widget& popup) {
    constexpr float Rim = 12;
    const kit::Widget screen = kit::Group(kit::Well(popup, Vec2(kit::PopupInnerWidth), kit::Frame), "videoScreen");
    videoPlayer = screen.Fill(Rim)->Add<ui::Clip>();
    videoPlayer->cornerRadius = 38;
    videoPlayerCanvasGroup = screen;
    videoPlayerCanvasGroup->alpha = 0;
    smoothVideoLooper = screen->Add<SmoothVideoLooper>(videoPlayer);
}

void ClipPopUp::Open() {
    PopUpManager::Instance()->OpenBlackScreenWithAlphaValue(0.85f);
    PopUpBase::Open();
    smoothVideoLooper->Init();
    CallAfter(ClipDelay, &ClipPopUp::OpenVideoPlayerCanvasGroup);
}

void ClipPopUp::Close() {
    if (!_isOpen) return;
    PopUpManager::Instance()->SetIngameStartPopUpState(false);
    PopUpBase::Close();
    CallAfter(ClipDelay, &ClipPopUp::CloseVideoPlayerCanvasGroup);
}

void ClipPopUp::OpenVideoPlayerCanvasGroup() {
    tween::Fade(videoPlayerCanvasGroup, 1, 0.1f).Eased(Ease::Linear);
}

void ClipPopUp::CloseVideoPlayerCanvasGroup() {
    smoothVideoLooper->StopVideo();
    videoPlayerCanvasGroup->alpha = 0;
}

}  // namespace vintral
