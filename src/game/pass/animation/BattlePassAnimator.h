#pragma once

#include <functional>

#include "game/Game.h"

namespace vintral {

class BattlePassUIManager;
class ScrollItemVisibilityManager;

/// The pass screen's reveal of the tiers reached since the last visit: the list runs from the last tier seen to the
/// newest while their rows fill one after another, the line under the reached rows slides down with them, and the
/// padlock makes way and comes back at its new place.
class BattlePassAnimator final : public Component {
public:
    void PlaySequence(int prevUnlocked, int newUnlocked, std::function<void()> onComplete);
    /// Both fills of the background row of that tier under `parent`.
    static void SetFill(Node& parent, bool hasLabel, int tierIdx, float v);

    float startDelay = 2;
    /// Seconds of scrolling and filling for one tier; more tiers take less each.
    float animationDuration = 1;
    Ease animationEase = Ease::OutQuad;
    float separatorFadeDuration = 0.3f;
    Ref<BattlePassUIManager> ui;
    Ref<ScrollItemVisibilityManager> scrollItemVisibilityManager;

private:
    struct RevealSpan;
    void PlaceBackgroundSeparator(const RevealSpan& span);
    /// Fills the rows reached before, empties those to reveal, and scrolls to the last one seen.
    void StartFromLastSeen(RevealSpan& span, Node& foreground);
    /// Scrolls and fills along the span, and gives each row its claim buttons back once it is full.
    std::function<void(float)> RevealStep(const RevealSpan& span);

    Ref<Node> bgSeparator;
    float bgSepStartY = 0;
    float bgSepEndY = 0;
    Sequence _reveal;
};

}  // namespace vintral
