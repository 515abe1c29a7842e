#pragma once

#include <optional>

#include "game/Game.h"

/// Short messages that rise and fade.
namespace vintral::UIToast {

struct Config {
    Vec2 StartOffset{0, -40};
    float Rise = 140;
    float FadeIn = 0.2f;
    float RiseDuration = 1;
    float FadeOut = 0.4f;
    int FontSize = 34;
    Color TextColor;
    /// As a share of the font size.
    float OutlineWidth = 0.12f;
    std::string Name = "UIToast";
    bool RaycastTarget = false;
};

struct Handle {
    Ref<Node> toast;
    engine::Sequence Sequence;
};

/// On the canvas of `context`.
std::optional<Handle> Show(Ref<Node> context, std::string message, const Config& config = {});
/// Unless a toast of the same context is still showing.
std::optional<Handle> ShowIfIdle(Ref<Node> context, std::string message, const Config& config = {});

/// The look of a screen's toasts, as its editor sets it, for a screen to derive from; the text is white.
struct Settings {
    Vec2 toastStartOffset{0, 0};
    float toastRise = 140;
    float toastFadeIn = 0.2f;
    float toastRiseDuration = 1;
    float toastFadeOut = 0.4f;
    int toastFontSize = 34;

    /// Unless a toast of `context` is still showing.
    void ShowToastIfIdle(Ref<Node> context, std::string message) const;
};

}  // namespace vintral::UIToast
