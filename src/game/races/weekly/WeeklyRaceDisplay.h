#pragma once

#include <string>

#include "game/Game.h"
#include "game/foundation/helpers/UIToast.h"

// How the weekly races show names and prizes on their screens.
namespace vintral::WeeklyRace {

/// The first `x` characters and "..", for a longer text; nothing for `x` below 1.
std::string TruncateString(const std::string& text, int x);
/// A prize's icon for the caller to place: the catalogue's, else a node "good_{type}" that writes "{type} x{amount}".
/// An unknown type is warned of and shown all the same.
Ref<Node> GetRewardObject(int goodType, int amount, int coinEquivalent, bool packBubbleClickable);

/// The look of a race screen's toasts, as its editor sets it; the text is white.
struct ToastSettings {
    Vec2 toastStartOffset{0, 0};
    float toastRise = 140;
    float toastFadeIn = 0.2f;
    float toastRiseDuration = 1;
    float toastFadeOut = 0.4f;
    int toastFontSize = 34;

    /// Unless a toast of `context` is still showing.
    void ShowToastIfIdle(Ref<Node> context, std::string message) const;
};

}  // namespace vintral::WeeklyRace
