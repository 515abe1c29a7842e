/*
 * Grows and shrinks a bubble's node, with the delayed close booked by the opening. Opening and
 * both ways of closing go through Interrupt before they change anything, so a new state never
 * competes with an older tween or booked close.
 */
#include "game/collection/views/TimedBubble.h"

namespace vintral::CollectionSystem {

void TimedBubble::OpenBubbleAnimated() {
    // Reopening drops the close booked earlier, which would otherwise cut the new showing short.
    Interrupt();
    node.SetLocalScale(0).SetActive(true);
    _bubbleTween = tween::Scale(node, 1, bubbleOpenDuration).Eased(Ease::OutBack);
    CallAfter(bubbleAutoCloseSeconds, &TimedBubble::CloseBubbleAnimated);
}

void TimedBubble::CloseBubbleAnimated() {
    if (!IsOpen()) return;
    Interrupt();
    _bubbleTween =
        tween::Scale(node, 0, bubbleCloseDuration).Eased(Ease::InBack).OnComplete([this] { node.SetActive(false); });
}

void TimedBubble::CloseBubbleImmediate() {
    Interrupt();
    node.SetActive(false);
}

void TimedBubble::Interrupt() {
    _bubbleTween.Kill();
    CancelCalls();
}

}  // namespace vintral::CollectionSystem
