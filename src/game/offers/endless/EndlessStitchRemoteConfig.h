#pragma once

#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/offers/weekly/LtvBand.h"

namespace vintral {

/// One band's endless stitch: its week and its chain of cards, then a loop that repeats without end.
struct EndlessStitchRemoteConfig {
    enum CardType { GoodsCard = 0, ChestCard = 1 };
    enum ButtonAction { Free = 0, Advert = 1, Paid = 2 };

    struct Good {
        int goodType = 0;
        int amount = 0;
        int coinEquivalent = 0;
        JSON_MEMBERS(goodType, amount, coinEquivalent)
    };

    struct Card {
        /// Its place in its own list.
        int id = 0;
        int type = GoodsCard;
        int buttonAction = Free;
        /// The picture of a chest card.
        int chestId = 0;
        std::string productId;
        std::vector<Good> goods;
        JSON_MEMBERS(id, type, buttonAction, chestId, productId, goods)
    };

    bool enabled = false;
    int unlockLevel = 200;
    int anchorDayOfWeekUtc = 5;
    int anchorHourUtc = 0;
    int durationSeconds = CycleTiming::DefaultDurationSeconds;
    int cooldownSeconds = CycleTiming::DefaultCooldownSeconds;
    int maxAllowedRemainingDays = 20;
    // A null entry stands for a free card with nothing on it.
    std::vector<std::optional<Card>> cards;
    std::vector<std::optional<Card>> loopCards;
    JSON_MEMBERS(enabled, unlockLevel, anchorDayOfWeekUtc, anchorHourUtc, durationSeconds, cooldownSeconds,
                 maxAllowedRemainingDays, cards, loopCards)

    void Clamp();
    std::string ToString() const;
};

/// The endless stitch's remote record: a chain for each band of players. Off unless configured.
struct SegmentedEndlessStitchRemoteConfig : SegmentedRemoteConfig<EndlessStitchRemoteConfig> {
    static constexpr auto RemoteKey = "segmented_endless_stitch_remote_config";
};

}  // namespace vintral
