/*
 * Writes a tier's coins on the pill with a plus sign, so 50 reads +50.
 */
#include "game/offers/coinrush/ProgressOfferCoinReward.h"

#include "engine/ui/Text.h"
#include "game/economy/goods/GoodPrefabManagerSO.h"

namespace vintral {

void ProgressOfferCoinReward::SetAmount(int amount) {
    amountText->SetText("+" + GoodPrefabManagerSO::GroupDigits(amount));
}

}  // namespace vintral
