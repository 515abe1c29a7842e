/*
 * Raises `OnDisabledTapped` for a click that lands while the node's button refuses input; a
 * missing button counts as refusing.
 */
#include "game/daily/menu/PlayButtonDisabledTapRelay.h"

#include "engine/ui/Button.h"

namespace vintral {

void PlayButtonDisabledTapRelay::OnCreate() {
    button = node.Get<ui::Button>();
}

void PlayButtonDisabledTapRelay::OnPointerClick(const ui::PointerEvent&) {
    if (!button) button = node.Get<ui::Button>();
    if (button && button->AcceptsInput()) return;
    OnDisabledTapped.Raise();
}

}  // namespace vintral
