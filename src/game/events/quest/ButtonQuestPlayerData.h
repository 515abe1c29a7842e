#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/foundation/time/WindowKeeper.h"

namespace vintral {

/// The quest's progress in one weekly window, and what the player has already been shown.
struct ButtonQuestPlayerData {
    /// A reward of a filled card that has not been paid yet.
    struct PendingReward {
        /// A GoodType.
        int goodType = 0;
        int amount = 0;
        int coinEquivalent = 0;

        JSON_MEMBERS(goodType, amount, coinEquivalent)
    };

    /// The anchor of the window that this progress belongs to; 0 is none.
    int64_t lastProgressAnchorUtcTicks = 0;
    int currentCardId = 0;
    int currentTokenCount = 0;
    int currentMultiplier = 1;
    /// The card list has been closed once.
    bool hasSeenPopup = false;
    bool hasSeenTutorial = false;
    /// The window whose intro the widget last played.
    int64_t lastSeenWindowAnchorUtcTicks = 0;
    /// Written as null when a new window drops the old queue; read back as empty.
    std::optional<std::vector<PendingReward>> pendingRewards = std::vector<PendingReward>{};

    /// The texts of the records of the windows that the clock left, the one left last first, each the record again
    /// when the clock comes back to its window (`WindowKeeper`).
    std::optional<std::vector<std::string>> keptAside;
    /// The windows that the clock has been in, so that none of them starts afresh again.
    std::optional<WindowKeeper::Seen> windowsSeen;

    JSON_MEMBERS(lastProgressAnchorUtcTicks, currentCardId, currentTokenCount, currentMultiplier, hasSeenPopup,
                 hasSeenTutorial, lastSeenWindowAnchorUtcTicks, pendingRewards, keptAside, windowsSeen)

    static ButtonQuestPlayerData Default() { return {}; }
    static std::string JsonDefault();

    /// The queue, which a reset leaves as none.
    std::vector<PendingReward>& Pending();
    int PendingCount() const { return pendingRewards ? static_cast<int>(pendingRewards->size()) : 0; }
};

}  // namespace vintral
