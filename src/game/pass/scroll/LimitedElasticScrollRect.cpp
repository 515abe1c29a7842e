/*
 * Clamps the position asked for before the base class applies it. With an Excess() of 1000 and the
 * default limits, offsets stay between -200 and 1010.
 */
#include "game/pass/scroll/LimitedElasticScrollRect.h"

namespace vintral {

void LimitedElasticScrollRect::SetContentAnchoredPosition(Vec2 anchored) {
    if (content) {
        const float offset = OffsetAt(anchored);
        const float furthest = Excess() + maxBottomOverscroll;
        if (offset < -maxTopOverscroll) {
            anchored = AnchoredAt(-maxTopOverscroll);
        } else if (offset > furthest) {
            anchored = AnchoredAt(furthest);
        }
    }
    ui::ScrollView::SetContentAnchoredPosition(anchored);
}

}  // namespace vintral
