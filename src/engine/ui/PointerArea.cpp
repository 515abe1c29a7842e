/*
 * Turns the end of a drag into a swipe when its sideways travel exceeds both 50 and its vertical
 * travel.
 */
#include "engine/ui/PointerArea.h"

namespace engine::ui {

void PointerArea::OnEndDrag(const PointerEvent& event) {
    constexpr float ShortestSwipe = 50;
    const Vec2 travel = event.position - event.pressPosition;
    if (std::abs(travel.x) > std::max(ShortestSwipe, std::abs(travel.y))) onSwipe.Raise(travel.x < 0 ? -1 : 1);
}

}  // namespace engine::ui
