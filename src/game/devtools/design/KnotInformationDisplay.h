#pragma once

#include "game/Game.h"

namespace vintral {

/// For level design: tells how many knots of each colour every fabric of the scene holds.
class KnotInformationDisplay final : public Component {
public:
    /// Logs "Knot data:" for each fabric, then a line of colour id, knots and bobbins' worth for each colour.
    void DisplayKnotColorCount();
};

}  // namespace vintral
