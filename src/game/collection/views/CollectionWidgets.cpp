/*
 * Supplies shared pieces for the collection's screens: stretched pictures, knit, side bubbles,
 * goods and progress texts. ShowGoods and HandleRewardObject both clear their target and then fill
 * it through AddGoodCell, the latter going by way of a ChestRewardView when there are several
 * goods.
 */
#include "game/collection/views/CollectionWidgets.h"

#include "game/collection/views/ChestRewardView.h"
#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/kit/Kit.h"

namespace vintral::CollectionSystem {

kit::Widget Stretched(NodeArg parent) {
    const kit::Widget picture = kit::Icon(parent, {}, 0).Fill();
    const Ref<ui::Image> image = picture;
    image->keepAspect = false;
    image->fillsMargins = true;
    return picture;
}

kit::Widget KnitOverlay(NodeArg parent) {
    const kit::Widget knit = kit::Group(parent, "knit");
    knit->Add<ui::Shape>(ShapeStyle{.fill = Color::Hex(0xb0b0b0).WithAlpha(0.1f), .knit = 0.6f}).fillsMargins = true;
    return knit;
}

kit::Widget SideBubble(NodeArg parent, Vec2 side) {
    constexpr float Gap = 30;
    constexpr Color Lavender = Color::Hex(0xe2d6fb);
    // The point of the bubble opposite the parent's side. For a side of {0, 0.5} it is {1, 0.5},
    // so the bubble's right edge lies 30 to the left of the parent, with the tail on that edge.
    const Vec2 facing = Vec2(1) - side;
    const kit::Widget bubble = kit::Bubble(parent, {0, 200}, facing).Named("bubbleRoot");
    bubble.Pivot(facing).At(side, (side - facing) * Gap).Blocking().Hidden();
    // It mostly opens over paper, where a plain one would be lost.
    for (const auto& shape : bubble->GetAllInChildren<ui::Shape>(Inactive::Include)) shape->style.fill = Lavender;
    auto& row = bubble->Add<ui::StackLayout>(ui::Flow::Row);
    row.fitWidth = true;
    row.padding = {24, 0};
    bubble["tail"].At(facing);
    return bubble;
}

Ref<Node> AddGoodCell(Node& row, const RewardModel& reward, float size, bool packBubbleClickable) {
    Node& cell = kit::Box(row, Vec2(size), "good");
    const ShopGood good{reward.GoodType, reward.Amount, reward.CoinEquivalent};
    if (GoodPrefabManagerSO::AddGoodIcon(cell, good, size, false, packBubbleClickable)) return cell;
    // Removed at once, so that the failed cell takes no room in the row.
    cell.DestroyNow();
    return {};
}

void ShowGoods(Node& row, const std::vector<RewardModel>& rewards, bool packBubbleClickable) {
    constexpr float LargestCell = 164;
    constexpr float WidestRow = 560;
    row.DestroyChildren();
    // Three goods would allow 186 each and are held to 164; four get 140. The floor of 1 avoids
    // dividing by zero for an empty list.
    const float size = std::min(LargestCell, WidestRow / std::max(Count(rewards), 1));
    for (const RewardModel& reward : rewards) AddGoodCell(row, reward, size, packBubbleClickable);
}

void HandleRewardObject(Node& rewardTarget, const std::vector<RewardModel>& rewards) {
    rewardTarget.DestroyChildren();
    // The target must already have its width, as the icon or chest is sized from it. An empty list
    // just leaves the target empty.
    const float size = ui::RectOf(rewardTarget).Width();
    if (rewards.size() == 1) AddGoodCell(rewardTarget, rewards.front(), size);
    if (rewards.size() > 1) ChestRewardView::Build(rewardTarget, size)->Set(rewards);
}

std::string ProgressText(int progress, int maxProgress) {
    return fmt::format("{0}/{1}", progress, maxProgress);
}

float ProgressFraction(int progress, int maxProgress) {
    // 7 of 10 gives 0.7, 12 of 10 gives 1, and a maximum of zero or less gives 0 instead of a
    // division.
    return maxProgress > 0 ? Clamp01(static_cast<float>(progress) / maxProgress) : 0;
}

std::string StarsText(int stars) {
    return "<sprite name=\"Collection_Star\"> " + std::to_string(stars);
}

}  // namespace vintral::CollectionSystem
