#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/sound/InstallSound.h"
#include "game/kit/Kit.h"
#include "game/league/view/LeagueInfoPanels.h"
#include "game/league/view/RewardChestView.h"
#include "services/device/Haptics.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

using Goods = std::vector<LeagueRewardEntry::RewardEntry>;
using Labels = std::vector<std::string>;

class LeagueViewPartsTest : public AppTest {
protected:
    Node& layer = kit::LayerRoot(kit::Layer::Popups);

    /// The label of each icon in the row, in order.
    static Labels IconLabels(const Node& row) {
        Labels labels;
        for (const Node* icon : row.Children()) {
            const Ref<ui::Text> text = icon->GetInChildren<ui::Text>(Inactive::Include);
            labels.push_back(text ? text->GetText() : "");
        }
        return labels;
    }
};

TEST_F(LeagueViewPartsTest, InfoPanelBringsItsPartsInOneAfterAnotherAndClosesOnce) {
    InstallSound(Scenes::Root());
    const Ref<LeagueInfoPanelNormal> panel = LeagueInfoPanelNormal::Build(layer);
    Node& grow = kit::Box(layer, {10, 10}, "grow");
    Node& slide = kit::Box(layer, {10, 10}, "slide");
    const kit::InfoPanelAnimator entry{.Ease = Ease::Linear, .Duration = 0.3f, .Delay = 0.1f};
    panel->_animators = {entry, entry, entry};
    panel->_animators[0].Transform = grow;
    panel->_animators[1].Transform = slide;
    panel->_animators[1].isSlide = true;
    panel->_animators[2].Transform = kit::Box(layer, {10, 10}, "last");
    int first = 0;
    int second = 0;
    panel->Open([&first] { ++first; });
    const size_t before = device::Haptics::Recent().size();
    EXPECT_EQ(grow.LocalScale().x, 0);
    EXPECT_EQ(ui::RectOf(slide).Anchored().y, -600);
    Wait(1.1);
    EXPECT_LT(panel->_animators.back().Transform->LocalScale().x, 1);
    EXPECT_EQ(device::Haptics::Recent().size() - before, 2u);
    Wait(0.15);
    EXPECT_EQ(grow.LocalScale().x, 1);
    EXPECT_FLOAT_EQ(ui::RectOf(slide).Anchored().y, -50);
    EXPECT_EQ(device::Haptics::Recent().size() - before, 3u);

    // A second opening takes the click over: one click hides it once, with the latest callback only.
    panel->Open([&second] { ++second; });
    panel->closeButton->onClick.Raise();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(panel->node.ActiveSelf());
}

TEST_F(LeagueViewPartsTest, RewardIconsFoldTheCoinsIntoTheFirstCoinIcon) {
    RemoteManager& remote = Node::Create("remote").Add<RemoteManager>();
    struct Case {
        bool fallback;
        Goods goods;
        Labels labels;
    };
    const std::vector<Case> cases = {
        {false, {{0, 100, 0}, {7, 1, 0}, {3, 250, 0}}, {"350", "x1"}},
        // An unknown good stands in as its coins only with the fallback on, and has no icon of its own.
        {true, {{0, 1200, 0}, {99, 1, 40}}, {"1240"}},
        {false, {{0, 1200, 0}, {99, 1, 40}}, {"1 200"}},
        // A negative good is never a coin good, but may stand in as its coins; the coin icon is where the first stood.
        {true, {{7, 2, 0}, {-1, 1, 30}, {2, 5, 0}}, {"x2", "35"}},
        {false, {{7, 2, 0}, {-1, 1, 30}, {2, 5, 0}}, {"x2", "5"}},
    };
    for (const Case& test : cases) {
        remote.coinEquivalentFallbackEnabled = test.fallback;
        Node& row = kit::Row(layer, 0);
        BuildRewardIconList(test.goods, row);
        EXPECT_EQ(IconLabels(row), test.labels) << test.goods.size() << " goods, fallback " << test.fallback;
        row.DestroyNow();
    }
}

TEST_F(LeagueViewPartsTest, ChestShowsItsGoodsAndOneBubbleOpensAtATime) {
    const Ref<RewardChestView> a = RewardChestView::Build(layer, 200);
    const Ref<RewardChestView> b = RewardChestView::Build(layer, 200);
    const Goods goods{{0, 100, 0}, {8, 2, 0}};
    a->Setup(&goods, 2);
    EXPECT_EQ(a->chestImage->sprite, a->chestSprites[2]);
    for (const int outside : {-1, 4}) {
        a->Setup(&goods, outside);
        EXPECT_EQ(a->chestImage->sprite, a->chestSprites[2]) << outside;
    }
    b->Setup(nullptr, 0);
    EXPECT_EQ(IconLabels(*a->bubbleRewardsContainer), (Labels{"100", "x2"}));
    EXPECT_TRUE(b->bubbleRewardsContainer->Children().empty());
    EXPECT_FALSE(a->IsOpen());

    a->chestButton->onClick.Raise();
    Wait(0.2);
    EXPECT_TRUE(a->bubbleRoot->ActiveSelf());
    b->chestButton->onClick.Raise();
    Wait(0.2);
    EXPECT_FALSE(a->IsOpen());
    EXPECT_FALSE(a->bubbleRoot->ActiveSelf());
    EXPECT_TRUE(b->IsOpen());

    // A tap on the open chest closes it; a tap during the closing closes it again rather than open it.
    b->chestButton->onClick.Raise();
    b->chestButton->onClick.Raise();
    Wait(0.2);
    EXPECT_FALSE(b->IsOpen());

    // An open bubble closes by itself, and CloseAll or a disabled chest closes it at once.
    a->chestButton->onClick.Raise();
    Wait(RewardChestView::AutoCloseSeconds - 0.1);
    EXPECT_TRUE(a->IsOpen());
    Wait(0.3);
    EXPECT_FALSE(a->IsOpen());
    a->chestButton->onClick.Raise();
    RewardChestView::CloseAll();
    EXPECT_FALSE(a->IsOpen());
    EXPECT_FALSE(a->bubbleRoot->ActiveSelf());
    b->chestButton->onClick.Raise();
    b->node.SetActive(false);
    EXPECT_FALSE(b->IsOpen());
    EXPECT_FALSE(b->bubbleRoot->ActiveSelf());
}

TEST_F(LeagueViewPartsTest, PointBadgeWritesThePlainNumber) {
    const Ref<LeaguePointRewardView> badge = LeaguePointRewardView::Build(layer);
    for (const auto& [amount, text] :
         std::vector<std::pair<int, std::string>>{{0, "0"}, {-15, "-15"}, {12500, "12500"}}) {
        badge->SetAmount(amount);
        EXPECT_EQ(badge->amountText->GetText(), text);
    }
}

}  // namespace
