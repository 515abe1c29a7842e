/*
 * Builds the rows of the quest's card list and the reward icon that stands on them. `Build` lays
 * out a row once with its parts in their unfinished state, and `Setup` then fills it for one card.
 * For a card not yet won, `Setup` calls `AddCardRewardIcon`, which chooses between a chest and a
 * plain good.
 */
#include "game/events/quest/ButtonQuestCardView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collection/views/ChestRewardView.h"
#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/events/quest/ButtonQuestUtilities.h"
#include "game/foundation/helpers/DeviceInfoHelper.h"
#include "game/kit/Kit.h"

namespace vintral {
namespace {

constexpr std::array<const char*, 3> ChestPictures{"chest1", "chest2", "chest3"};
constexpr float TabletIconScale = 1.5f;
constexpr float PhoneIconScale = 1.059f;
// With its amount written under it, inside the row.
constexpr float RowIconSize = 125;

}  // namespace

Ref<Node> ButtonQuestChestVisualSO::GetInstantiatedChestGo(Node& parent, int chestId, float size) {
    const Ref<CollectionSystem::ChestRewardView> chest = CollectionSystem::ChestRewardView::Build(parent, size);
    // Chest ids count from 0: id 2 gives "chest3", while id 3 has no picture and falls back to
    // "chest1".
    const int index = HasIndex(ChestPictures, chestId) ? chestId : 0;
    // Relies on the chest's first child being its picture; if that child has no image, the chest
    // keeps the look it was built with.
    if (const Ref<ui::Image> image = chest->node.Child(0).Get<ui::Image>()) {
        image->sprite = Sprite::Named(ChestPictures[index]);
    }
    return chest->node;
}

Ref<Node> AddCardRewardIcon(Node& container, const ButtonQuestRemoteConfig::Card& card, float size,
                            bool packBubbleClickable, bool fillChest) {
    if (ButtonQuestUtilities::HasExtraRewards(&card)) {
        const Ref<Node> chest = ButtonQuestChestVisualSO::GetInstantiatedChestGo(container, card.chestId, size);
        // Without `fillChest` the chest comes back with no goods set from here.
        // `packBubbleClickable` matters only on the path below, for a plain good.
        if (fillChest) {
            chest->Get<CollectionSystem::ChestRewardView>()->Set(ButtonQuestUtilities::BuildCardRewardModels(&card));
        }
        return chest;
    }
    const ShopGood reward{static_cast<GoodType>(card.rewardGoodType), card.rewardAmount, card.coinEquivalent};
    return GoodPrefabManagerSO::AddGoodIcon(container, reward, size, false, packBubbleClickable);
}

void ButtonQuestCardView::Setup(const ButtonQuestRemoteConfig::Card& card, int displayNumber, bool isCompleted,
                                bool /*isCurrentCard*/, bool isLastCard) {
    cardNumberText->SetText(std::to_string(displayNumber));
    tickImage->SetActive(isCompleted);
    lockImage->SetActive(!isCompleted);
    cardNumberImage->SetActive(!isCompleted);
    completedNumberImage->SetActive(isCompleted);
    grandPrizeTag->SetActive(isLastCard);
    // Clearing comes before the early return, so a row set up again neither stacks a second icon
    // on the first nor keeps the icon of a card won since.
    rewardContainer->DestroyChildren();
    rewardContainer->SetActive(!isCompleted);
    if (isCompleted) return;
    const Ref<Node> icon = AddCardRewardIcon(*rewardContainer, card, RowIconSize, true, true);
    // The factor multiplies the scale that the icon came with, for chests and goods alike: an icon
    // at scale 1 ends at 1.5 on a tablet and 1.059 on a phone.
    if (icon)
        icon->SetLocalScale(icon->LocalScale() * (DeviceInfoHelper::IsTablet() ? TabletIconScale : PhoneIconScale));
}

Ref<ButtonQuestCardView> ButtonQuestCardView::Build(Node& parent) {
    const kit::Widget row = kit::Tile(parent, {880, 210}).Named("card");
    return AssembleOn<ButtonQuestCardView>(row, [&](ButtonQuestCardView& self, Node&) {
        // The number's disc turns green once the card is won.
        const kit::Widget number = kit::Box(row, {130, 130}, "number").At(ui::Left, {100, 0});
        self.cardNumberImage = kit::Plate(number, {130, 130}, kit::Neutral, 65);
        // Both discs lie on the same spot, and `Setup` shows exactly one of them; the lock and the
        // tick share the corner in the same way.
        self.completedNumberImage = kit::Plate(number, {130, 130}, kit::Go, 65).Hidden();
        self.cardNumberText = kit::Label(number, "1", 64).Outlined(kit::Ink).Size({120, 100});
        self.rewardContainer = kit::Box(row, {220, 180}, "rewardContainer").At(0, 18);
        const kit::Widget corner = kit::Box(row, {140, 140}, "corner").At(ui::Right, {-100, 0});
        self.lockImage = kit::Icon(corner, "lock", 110).Named("lockImage");
        self.tickImage = kit::Icon(corner, "check", 120).Named("tickImage").Hidden();
        self.grandPrizeTag =
            kit::Tag(row, "Grand Prize", kit::Accent, {260, 64}).Named("grandPrizeTag").At(ui::Top, {0, 0}).Hidden();
    });
}

}  // namespace vintral
