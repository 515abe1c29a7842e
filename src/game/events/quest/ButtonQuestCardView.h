#pragma once

#include "game/events/quest/ButtonQuestRemoteConfig.h"
#include "game/kit/Ui.h"

namespace vintral {

/// One card of the quest's list: its number, its reward until it is won, a lock or a tick, and the grand prize's tag
/// on the last.
class ButtonQuestCardView final : public Component {
public:
    static Ref<ButtonQuestCardView> Build(Node& parent);

    /// `isCurrentCard` changes nothing: the list shows only what is won and what is not.
    void Setup(const ButtonQuestRemoteConfig::Card& card, int displayNumber, bool isCompleted, bool isCurrentCard,
               bool isLastCard);

private:
    Ref<Node> rewardContainer;
    Ref<Node> lockImage;
    Ref<Node> tickImage;
    Ref<Node> grandPrizeTag;
    Ref<ui::Text> cardNumberText;
    Ref<Node> cardNumberImage;
    Ref<Node> completedNumberImage;
};

/// The chests that stand for a card with extra rewards: one picture for each chest id.
namespace ButtonQuestChestVisualSO {

/// A new chest under `parent` that shows its goods on a tap, with the picture of `chestId`, or the first one when
/// the id has none.
Ref<Node> GetInstantiatedChestGo(Node& parent, int chestId, float size);

}  // namespace ButtonQuestChestVisualSO

/// A card's reward as the quest's screens show it, in the middle of `container`: its chest when it has extra
/// rewards, else its good; `fillChest` puts the goods in the chest's bubble.
Ref<Node> AddCardRewardIcon(Node& container, const ButtonQuestRemoteConfig::Card& card, float size,
                            bool packBubbleClickable, bool fillChest);

}  // namespace vintral
