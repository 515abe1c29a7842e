/*
 * Puts one band's record into range, so that its card lists hold no null entry and no unknown type
 * or action, and gives a short text of it.
 */
#include "game/offers/endless/EndlessStitchRemoteConfig.h"

namespace vintral {
namespace {

void ClampCards(std::vector<std::optional<EndlessStitchRemoteConfig::Card>>& cards) {
    for (size_t index = 0; index < cards.size(); ++index) {
        // A null entry is filled and not dropped, so the cards after it keep their indexes.
        if (!cards[index]) cards[index].emplace();
        EndlessStitchRemoteConfig::Card& card = *cards[index];
        // The id in the remote text is overwritten. Both lists count from 0, so an id is unique
        // only within its own list.
        card.id = static_cast<int>(index);
        // Values out of range fall back to 0: an action of 3 becomes Free.
        if (card.buttonAction < 0 || card.buttonAction > EndlessStitchRemoteConfig::Paid) card.buttonAction = 0;
        if (card.type < 0 || card.type > EndlessStitchRemoteConfig::ChestCard) card.type = 0;
    }
}

}  // namespace

void EndlessStitchRemoteConfig::Clamp() {
    // An anchor day out of range means Monday here.
    CycleTiming::Clamp(unlockLevel, anchorDayOfWeekUtc, anchorHourUtc, durationSeconds, cooldownSeconds,
                       maxAllowedRemainingDays, 1);
    ClampCards(cards);
    ClampCards(loopCards);
}

std::string EndlessStitchRemoteConfig::ToString() const {
    return fmt::format(
        "EndlessStitchRemoteConfig(enabled: {}, unlockLevel: {}, anchorDayOfWeekUtc: {}, anchorHourUtc: {}, "
        "durationSeconds: {}, cooldownSeconds: {}, maxAllowedRemainingDays: {}, cardsCount: {}, loopCardsCount: {})",
        enabled, unlockLevel, anchorDayOfWeekUtc, anchorHourUtc, durationSeconds, cooldownSeconds,
        maxAllowedRemainingDays, cards.size(), loopCards.size());
}

}  // namespace vintral
