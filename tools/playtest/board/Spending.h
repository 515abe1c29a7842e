#pragma once

#include <optional>

namespace playtest {

/// What a level costs and pays a player who spends coins down on purpose.
struct LevelPrices {
    /// Paid for a win.
    int earning = 0;
    /// The first keeping-on in a level costs this, and each one after it `priceStep` more, for `priceSteps` steps.
    int firstPrice = 0;
    int priceStep = 0;
    int priceSteps = 0;
    /// A board has bobbins for only so many full rows.
    int mostKeepOns = 0;
};

/// How one level is played on the way down: the row filled and kept on for coins that many times, the level given up
/// after that, or else won.
struct SpendingLevel {
    int keepOns = 0;
    bool isWon() const { return keepOns == 0; }
};

/// The price of the keep-on after `paid` others in the same level.
int KeepOnPrice(const LevelPrices& prices, int paid);

/// The first level of the fewest that bring `coins` to `ceiling` or under, where each is either won or filled and kept
/// on for coins before it is given up; none when the coins already are there or no such way is found within
/// `mostLevels`. The last level stops at its last keep-on, with no give-up.
std::optional<SpendingLevel> NextSpendingLevel(int coins, int ceiling, const LevelPrices& prices, int mostLevels);

}  // namespace playtest
