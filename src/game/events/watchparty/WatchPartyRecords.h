#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/economy/goods/ShopGood.h"
#include "game/foundation/time/WeeklySchedule.h"

namespace vintral {

/// One rung of the watch party's ladder: reached when the window's watched adverts come to its count.
struct WatchPartyStep {
    /// Identifies the step: two steps of one count share one claim.
    int requiredAdWatchCount = 1;
    std::optional<std::vector<std::optional<ShopGood>>> rewards = std::vector<std::optional<ShopGood>>();

    JSON_MEMBERS(requiredAdWatchCount, rewards)

    void Clamp();
    /// The goods once clamped, which hold no null.
    std::vector<ShopGood> Goods() const;
};

/// The watch party's switch, its weekly windows and its ladder. A member that cannot be read keeps its default.
struct WatchPartyRemoteConfig {
    static constexpr auto RemoteKey = "watch_party_remote_config";
    static constexpr bool Tolerant = true;

    /// A weekly window; unlike the offers', it has no cooldown unless it is given one.
    struct Occurrence {
        int dayOfWeekUtc = 1;
        int hourUtc = 0;
        int durationSeconds = 172800;
        int cooldownSeconds = 0;

        JSON_MEMBERS(dayOfWeekUtc, hourUtc, durationSeconds, cooldownSeconds)
    };

    bool enabled = false;
    int unlockLevel = 18;
    int maxAllowedRemainingDays = 7;
    std::optional<std::vector<std::optional<Occurrence>>> occurrences = std::vector<std::optional<Occurrence>>();
    std::optional<std::vector<std::optional<WatchPartyStep>>> steps = std::vector<std::optional<WatchPartyStep>>();

    JSON_MEMBERS(enabled, unlockLevel, maxAllowedRemainingDays, occurrences, steps)

    static WatchPartyRemoteConfig RemoteDefault() { return {}; }
    void Clamp();
    WeeklyScheduleSettings Schedule() const;
    std::vector<WatchPartyStep> Steps() const;
};

/// The watch party's save for the window that it belongs to.
struct WatchPartyPlayerData {
    int totalAdWatchCount = 0;
    /// The count of every claimed step, in claim order.
    std::vector<int> claimedStepThresholds;
    int64_t lastSeenAnchorUtcTicks = 0;
    int lastSeenOccurrenceIndex = -1;
    bool hasSeenPopup = false;
    int64_t lastPopUpSeenUtcTicks = 0;
    /// The texts of the records of the windows that the clock left, the one left last first, each the record again
    /// when the clock comes back to its window (`WindowKeeper`).
    std::optional<std::vector<std::string>> keptAside;
    /// The windows that the clock has been in, so that none of them starts afresh again.
    std::optional<WindowKeeper::Seen> windowsSeen;

    JSON_MEMBERS(totalAdWatchCount, claimedStepThresholds, lastSeenAnchorUtcTicks, lastSeenOccurrenceIndex,
                 hasSeenPopup, lastPopUpSeenUtcTicks, keptAside, windowsSeen)

    static WatchPartyPlayerData Default() { return {}; }
    static std::string JsonDefault();
};

}  // namespace vintral
