#pragma once

#include "game/Game.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine::ui

namespace vintral {

namespace kit {
class Popup;
class Widget;
}  // namespace kit

/// What all popups share: the way they come and go, their dimming, and their place in the count of open popups.
class PopUpBase : public Component {
public:
    /// Only for a closed popup. PopUpManager's openers switch the board's input off first.
    virtual void Open();
    virtual void Close();
    /// Only hides it: the caller settles the count, the black screen and the board's input.
    virtual void CloseWithoutSetTouchHandler();
    /// The movements alone, to warm them up.
    virtual void FakeOpenForLagManager();
    virtual void FakeCloseForLagManager();

    bool IsOpen() const { return _isOpen; }

    Ref<ui::CanvasGroup> canvasGroup;
    Ref<ui::RectTransform> rectTransform;
    /// The popup's own dimming, a child of its node.
    Ref<ui::Image> blackScreen;

protected:
    /// For a layout: sets the three references above and leaves the popup hidden.
    void Wire(const kit::Popup& popup);
    void Wire(const kit::Widget& dim, const kit::Widget& panel);
    /// The looks of opening and closing alone, dimming included.
    void Appear();
    void Disappear(float seconds, Action onGone = {});

    bool _isOpen = false;

private:
    void FadeIn();
    Tween FadeOut(float seconds);
    void Bump();

    Tween _fade;
    Tween _dimFade;
};

}  // namespace vintral
