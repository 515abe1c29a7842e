#pragma once

#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Clip;
}

namespace vintral {

class SmoothVideoLooper;

/// A popup of a level's start that teaches something with a looping clip.
class ClipPopUp : public PopUpBase {
public:
    void Open() override;
    void Close() override;

protected:
    /// For a layout: adds the framed screen to the popup's column.
    void AddScreen(const kit::Widget& popup);
    void OpenVideoPlayerCanvasGroup();
    virtual void CloseVideoPlayerCanvasGroup();

    Ref<ui::Clip> videoPlayer;
    Ref<SmoothVideoLooper> smoothVideoLooper;
    Ref<ui::CanvasGroup> videoPlayerCanvasGroup;
};

}  // namespace vintral
