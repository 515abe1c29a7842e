#pragma once

#include "engine/core/DateTime.h"
#include "game/Game.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace vintral {

/// The countdown of a pass's button. Written once, it changes again only in the last minute, each step.
class TimerUpdater final : public Component {
public:
    void Initialize(DateTime endDate);
    void UpdateTimer();

    Ref<ui::Text> timerText;

private:
    void OnUpdate() override { UpdateTimer(); }

    DateTime _endDate;
    bool _timerSetOnce = false;
};

/// The count of rewards waiting on a pass's button.
class BadgeUpdater final : public Component {
public:
    void Refresh(int unclaimedCount);

    Ref<Node> _root;
    Ref<ui::Text> _text;
    /// Glows with the badge.
    Ref<ui::CanvasGroup> openLabelBar;

private:
    Tween _fade;
};

}  // namespace vintral
