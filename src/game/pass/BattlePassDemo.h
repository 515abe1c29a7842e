#pragma once

#include <string>

#include "game/Game.h"

namespace vintral {

/// A sample for trying one pass by hand: its points, a fresh start, and its button's animation.
class BattlePassDemo final : public Component {
public:
    std::string passId;

    void AddXp(int xp);
    void DeleteProgress();
    void AnimateButton();
};

}  // namespace vintral
