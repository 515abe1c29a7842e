#include "game/economy/rewards/CoinSpawner.h"
#include "game/economy/rewards/GridRewardUI.h"
#include "game/economy/rewards/RewardItemView.h"
#include "game/economy/rewards/SingleFlyInRewardUI.h"
#include "game/kit/Kit.h"

namespace vintral {

void IRewardUI::BuildFrame() {
    // Denser than a popup's dim, since no panel stands between the goods and the screen behind.
    const kit::Widget backdrop = kit::Group(node, "blackScreen");
    blackScreen = backdrop->Add<ui::Image>(kit::Dimming.WithAlpha(0));
    backdrop.Blocking();
    kit::Ribbon(node, "", kit::Accent, {1000, 200}).At(0, 760).Scaled(0).Into(titleRoot, titleText);
    rewardsGridContent = kit::Grid(node, 3, Vec2(RewardItemView::CellSize), {20, 40}).At(0, -40);
    kit::Title(node, "", kit::ButtonSize).At(0, -780).Scaled(0).Into(tapRoot, tapText);
    fullScreenButton = kit::TapArea(node, "fullScreenButton").OnClick(*this, &IRewardUI::OnTap);
    overlayRoot = kit::Group(node, "overlayRoot");
    // It is active for its first step, to register.
    node.Add<ui::CanvasGroup>().blocksInput = false;
}

void IRewardUI::FitGrid(int cellCount) {
    // Three rows of three fit between the title and the prompt. Fewer goods are drawn larger, and more smaller.
    constexpr float FullSizeColumns = 3;
    constexpr float LargestScale = 1.8f;
    const int columns = std::max(static_cast<int>(std::ceil(std::sqrt(cellCount))), cellCount == 3 ? 3 : 1);
    rewardsGridContent->Get<ui::GridLayout>()->columns = columns;
    rewardsGridContent->SetLocalScale(std::min(LargestScale, FullSizeColumns / columns));
    ui::RebuildLayout(rewardsGridContent);
}

Ref<GridRewardUI> GridRewardUI::Build(Node& parent) {
    return Assemble<GridRewardUI>(parent, "GridRewardUI", [](GridRewardUI& self, Node& root) {
        self.BuildFrame();
        kit::Label(root).Size({1000, 130}).At(0, 575).Scaled(0).Into(self.descriptionRoot, self.descriptionText);
    });
}

Ref<SingleFlyInRewardUI> SingleFlyInRewardUI::Build(Node& parent) {
    return Assemble<SingleFlyInRewardUI>(parent, "SingleFlyInRewardUI", [](SingleFlyInRewardUI& self, Node& root) {
        self.BuildFrame();
        self.coinSpawner = CoinSpawner::Build(root);
    });
}

}  // namespace vintral
