#pragma once

#include "game/Game.h"

namespace vintral {

class MagicNeedleGroup;

/// The win streak's bonus: as a level starts, up to three needles each carry a bobbin into a slot and fill it.
class MagicNeedleHandler {
public:
    static constexpr int MostNeedles = 3;

    /// Granted for this level, and not started yet.
    static inline Static<int> ActiveMagicNeedleCount{0};
    /// The needles are under way.
    static inline Static<bool> MagicNeedleTime{false};
    /// False for a second after their bobbins have taken their knots.
    static inline Static<bool> MagicNeedleIsFinish{true};

    /// Starts the granted needles, if there are any.
    static void MagicNeedleControl();
    static void ResetMagicNeedle();
    static bool HoldsBoard() { return *ActiveMagicNeedleCount > 0 || *MagicNeedleTime; }

    static void CloseMagicNeedleGroup();
    /// The last bobbin lies in its slot.
    static void MagicNeedleActivated();

private:
    static inline Ref<MagicNeedleGroup> _magicNeedleGroup;
};

}  // namespace vintral
