#pragma once

#include <string>

#include "game/Game.h"

namespace vintral::kit {

/// Marks a screen that lies over the menus until the player taps it away, such as a reward's screen, which the
/// popups' own count does not know of. It is shown while the button at `dismiss`, a path under the marked node, can
/// be pressed.
class OverlayMark final : public Component {
public:
    explicit OverlayMark(std::string dismissPath) : dismiss(std::move(dismissPath)) {}

    std::string dismiss;
};

}  // namespace vintral::kit
