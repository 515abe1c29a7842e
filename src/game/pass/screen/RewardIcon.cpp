/*
 * Puts one reward's picture and amount on the icon and decides whether a tap on the picture opens
 * a pack's bubble.
 */
#include "game/pass/screen/RewardIcon.h"

#include "game/collection/GoodTypePackMapping.h"
#include "game/collection/popups/PackInfoBubbleTrigger.h"
#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/kit/Ui.h"
#include "game/kit/Widget.h"
#include "game/pass/model/RewardData.h"
#include "game/pass/rewards/BattlePassRewardService.h"

namespace vintral {

void RewardIcon::Setup(const RewardData& reward, bool isClaimable) {
    iconImage->sprite = kit::Picture(reward.Icon()).sprite;
    const std::string quantity = reward.QuantityText();
    if (countText->GetText() != quantity) countText->SetText(quantity);
    // A reward without a quantity text hides the label.
    countText->node.SetActive(!quantity.empty());

    bool hasBubble = false;
    // A reward type with no matching good gives nothing here, and so gets no bubble.
    const std::optional<GoodType> good = BattlePassRewardService::ToGoodType(reward.rewardType);
    if (good && GoodTypePackMapping::IsPackGoodType(*good)) {
        hasBubble = GoodPrefabManagerSO::TryConfigurePackBubble(iconImage->node, *good, true);
        // Kept between setups, so that a later reward that is not a pack can still switch the
        // trigger off below.
        packBubbleButton = iconImage->node.Get<CollectionSystem::PackInfoBubbleTrigger>();
    }
    // A row that showed a pack before may show another reward now.
    if (packBubbleButton) packBubbleButton->SetClickable(hasBubble && !isClaimable);
}

}  // namespace vintral
