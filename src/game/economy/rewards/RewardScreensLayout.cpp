/*
 * Assembles the node trees of the two reward screens. Each Build lays the shared frame with
 * BuildFrame first, then adds its own part, a description label or a coin spawner. The title,
 * prompt and description start at scale zero, to be popped in later.
 */
#include "game/economy/rewards/CoinSpawner.h"
#include "game/economy/rewards/GridRewardUI.h"
#include "game/economy/rewards/RewardItemView.h"
#include "game/economy/rewards/SingleFlyInRewardUI.h"
#include "game/kit/Kit.h"

namespace vintral {

void IRewardUI::BuildFrame() {
    blackScreen = kit::Backdrop(node, 0);
    kit::ScreenTitle(node, {}).Scaled(0).Into(titleRoot, titleText);
    rewardsGridContent = kit::Grid(node, 3, Vec2(RewardItemView::CellSize), {20, 40}).At(0, 0);
    kit::TapPrompt(node, {}).Scaled(0).Into(tapRoot, tapText);
    fullScreenButton = kit::TapArea(node, "fullScreenButton").OnClick(*this, &IRewardUI::OnTap);
    overlayRoot = kit::Group(node, "overlayRoot");
    // It is active for its first step, to register.
    node.Add<ui::CanvasGroup>().blocksInput = false;
}

void IRewardUI::FitGrid(int cellCount) {
    // Three rows of three fit between the title and the prompt. Fewer goods are drawn larger, and more smaller.
    constexpr float FullSizeColumns = 3;
    constexpr float LargestScale = 2;
    // The rounded-up square root sets the columns: 5 goods give 3 and 10 give 4. Three goods would
    // give 2, so they are put in one row of 3. The floor of 1 keeps an empty grid from dividing by
    // zero below.
    const int columns = std::max(static_cast<int>(std::ceil(std::sqrt(cellCount))), cellCount == 3 ? 3 : 1);
    rewardsGridContent->Get<ui::GridLayout>()->columns = columns;
    // Two columns give 1.5 and four give 0.75; a single column would give 3, so it is held at 2.
    rewardsGridContent->SetLocalScale(std::min(LargestScale, FullSizeColumns / columns));
    // The fly-in screen reads the icon's position in this same step, so the layout must be settled
    // now.
    ui::RebuildLayout(rewardsGridContent);
}

Ref<GridRewardUI> GridRewardUI::Build(Node& parent) {
    return Assemble<GridRewardUI>(parent, "GridRewardUI", [](GridRewardUI& self, Node& root) {
        self.BuildFrame();
        kit::Label(root).Size({1000, 130}).At(0, 800).Scaled(0).Into(self.descriptionRoot, self.descriptionText);
    });
}

Ref<SingleFlyInRewardUI> SingleFlyInRewardUI::Build(Node& parent) {
    return Assemble<SingleFlyInRewardUI>(parent, "SingleFlyInRewardUI", [](SingleFlyInRewardUI& self, Node& root) {
        self.BuildFrame();
        self.coinSpawner = CoinSpawner::Build(root);
    });
}

}  // namespace vintral
