#pragma once

#include "game/Game.h"

namespace engine::ui {
class LayoutElement;
class Text;
}  // namespace engine::ui

namespace vintral {

class BadgeNotificationComponent;

/// One tab of the bar. When it is selected it widens, lifts its picture and shows its label.
class BottomBtn final : public Component {
public:
    /// Its node is the button, and is called `name`.
    static Ref<BottomBtn> Build(Node& parent, std::string name, const char* icon, std::string label, bool isOpen);

    void Open();
    void Close();
    void KillTweens();
    void SetIndicatorActive(bool active);
    void SetNotification(const std::string& notificationText);

    /// The picture.
    Ref<Node> button;

private:
    Tween Widen(float minWidth);

    Ref<ui::Text> text;
    Ref<BadgeNotificationComponent> badgeNotificationComponent;
    Ref<ui::LayoutElement> parentLayoutElement;
    Ref<Node> indicator;

    float openMinWidth = 250;
    float closeMinWidth = 100;
    float openScaleValue = 1.1f;
    float closeScaleValue = 1;
    float openAnchorPosY = 60;
    float closeAnchorPosY = 0;

    Tween _tween;
    Tween _tweenTxt;
    Tween _tweenScale;
    Tween _tweenLayout;
};

}  // namespace vintral
