#pragma once

#include "game/Game.h"

namespace engine::ui {
class RectTransform;
}

namespace vintral {

namespace kit {
class Widget;
struct Picture;
}  // namespace kit

/// What a column asks of its buttons.
class IMainMenuColumnButton {
public:
    virtual ~IMainMenuColumnButton() = default;
    /// Whether the feature wants its button now.
    virtual bool IsUIActive() const = 0;
    virtual void SetTargets(Ref<Node> openTarget, Ref<Node> closeTarget) = 0;
};

/// A feature's button on the home screen. It slides into its slot when the menu opens and out when it closes, and the
/// feature can show or hide it at any time. Hand it to MainMenu::AddColumnButton.
class MainMenuColumnButtonBase : public Component, public IMainMenuColumnButton {
public:
    /// A caption's pill, as wide as a column's slot allows, so that its longest words ("Calculating") keep their size.
    static constexpr Vec2 CaptionPillSize{214, 62};

    /// The usual face, parked off the screen: a round button `name` with the parts "icon" and "caption" (a pill).
    static kit::Widget BuildFace(Node& parent, std::string name, const kit::Picture& icon, std::string caption,
                                 Color color);

    void SetTargets(Ref<Node> openTarget, Ref<Node> closeTarget) override;
    virtual void Open();
    virtual void Close();
    /// Shows or hides the button with its slot. On an open menu it appears in place, with no slide.
    void SetEnabled(bool isEnabled);

    ui::RectTransform& Rect() const;
    bool ShouldBeVisible() const { return _shouldBeVisible; }

protected:
    virtual void OnOpenComplete();
    virtual void OnCloseComplete();
    void SnapToTarget(Ref<Node> target);
    void AnimateToTarget(Ref<Node> from, Ref<Node> to, Action onComplete);

    Ref<Node> _openTarget;
    Ref<Node> _openTargetParent;
    Ref<Node> _closeTarget;
    bool _shouldBeVisible = false;
    bool _isVisible = false;
    bool _isPlayingOpenAnimation = false;

private:
    Tween _move;
};

}  // namespace vintral
