#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/goods/ShopGood.h"

// What the rope race and the token race share beyond their schedule: the weighted draws, the bots' attempt clock, the
// player's face and the goods.
namespace vintral::WeeklyRace {

/// The position drawn from the first `count` weights, each negative one counted as 0: 0 when they add up to nothing.
int DrawWeightedIndex(const std::vector<int>& weights, size_t count);

/// One bot's place in its attempt rhythm during a simulated span.
struct AttemptClock {
    /// The bot's place in its state's participants.
    size_t participant = 0;
    double interval = 0;
    /// Simulated seconds since its last attempt.
    double since = 0;
    double timeToNext = 0;
};

/// A clock from the bot's saved seconds since its last attempt; the interval must be positive.
AttemptClock StartClock(size_t participant, double interval, double pendingTrySeconds);

/// Plays the bots' attempts over `elapsed` simulated seconds in time order, the earlier bot first on a tie; an attempt
/// up to a microsecond past the end still happens. `attempt` answers whether the span stops there (the rest is not
/// simulated for anyone). At most `maxAttempts` attempts when it is given; what is left of the span after them still
/// moves the bots' rhythm. Each clock's `since` ends below its interval. Answers whether an attempt stopped the span.
bool RunAttempts(std::vector<AttemptClock>& clocks, double elapsed, std::optional<int> maxAttempts,
                 const std::function<bool(const AttemptClock&)>& attempt, std::string_view capTrace = {});

/// The id of the participant with the best score, or none: the first such in `participants`, but the player takes a
/// tie from a bot. Its entries are participants or nullable handles to them, whose empty ones are passed over.
template <class Participants, class ScoreOf>
std::optional<std::string> LeaderId(const Participants& participants, ScoreOf score) {
    std::optional<std::string> id;
    int bestScore = 0;
    bool bestIsUser = false;
    for (const auto& entry : participants) {
        const auto* participant = [&] {
            if constexpr (requires { entry->isUser; }) {
                return entry ? &*entry : nullptr;
            } else {
                return &entry;
            }
        }();
        if (!participant) continue;
        const int current = score(*participant);
        if (!id || current > bestScore || (current == bestScore && participant->isUser && !bestIsUser)) {
            id = participant->participantId;
            bestScore = current;
            bestIsUser = participant->isUser;
        }
    }
    return id;
}

/// The player as the races show them: the profile's name ("You" without a profile), avatar and frame.
struct UserFace {
    std::string displayName = "You";
    int avatarId = 0;
    int frameId = 0;
};
UserFace ResolveUserFace();
/// A uniformly drawn entry of the avatar catalogue, 0 without one.
int GetRandomAvatarId();
/// A uniformly drawn frame of those available by default, 0 without any.
int GetRandomFrameId();

/// True for 0 and for 6 to 14, the goods a race grants as themselves; `mapped` is then that good, else `Coin1`.
bool TryMapGoodType(int rawGoodType, GoodType& mapped);
/// Grants one good by the weekly races' rule: the no-ads good always once, any other only for a positive amount.
void ApplyGoods(int goodType, int amount, int coinEquivalent, const std::string& source);
/// The warning for a prize whose type the races do not know, which is granted all the same.
void WarnIfUnmapped(int goodType);

}  // namespace vintral::WeeklyRace
