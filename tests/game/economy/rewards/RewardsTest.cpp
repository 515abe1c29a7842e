/*
 * Checks the screens that show rewards and the coin flights that end on the balance counter. The
 * screens do not add to the balance: coins on show are taken as already in it, so the counter is
 * set back by their amount and then counts up again. Show hands a request to RewardUIManager and
 * counts its completion, and Tap closes the screen on view. The waits between them leave time for
 * the animations.
 */
#include "game/economy/EconomyTest.h"
#include "game/economy/currencies/Inventory.h"
#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/economy/rewards/CoinSpawner.h"
#include "game/economy/rewards/GridRewardUI.h"
#include "game/economy/rewards/RewardAnimationComponent.h"
#include "game/economy/rewards/RewardFlight.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/kit/Kit.h"
#include "game/landing/LandingFrames.h"
#include "game/menus/targets/TargetRegistryComponent.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

using enum GoodType;

class RewardsTest : public EconomyTest {
protected:
    RewardsTest() { Start(); }

    void StartWithCoinFallback() { Start({{"coin_equivalent_fallback_enabled", "true"}}); }

    /// The only place for coins to land, showing a balance of 450.
    Ref<ui::Text> AddCoinCounter() {
        Inventory::Coin.Set(450, false);
        const Ref<ui::Text> counter = kit::Label(kit::LayerRoot(kit::Layer::Hud), "450").At(-400, 1100);
        // One label serves the coin goods from Coin1 to Coin6, so lines of different coin types
        // end in the same number.
        AddGoodTargets(counter, TargetRegistryEnvironmentType::Home, Coin1, Coin6, counter);
        TargetRegistryManager::Instance()->SetEnvironment(TargetRegistryEnvironmentType::Home);
        Step(2);
        return counter;
    }

    void Show(const RewardRequest& request) {
        RewardUIManager::Instance()->Show(request, [this] { ++completions; });
    }

    // Raises the click on the first button found in the rewards layer, so a reward screen must be
    // on view.
    static void Tap() { kit::LayerRoot(kit::Layer::Rewards).GetInChildren<ui::Button>()->onLayoutClick.Raise(); }

    static std::string LabelOf(GoodType type, int amount, int coinEquivalent = 0) {
        const Ref<Node> icon = GoodPrefabManagerSO::GetGoodIconGameObject(type, amount, coinEquivalent, false, false);
        return icon ? icon->GetInChildren<ui::Text>()->GetText() : "no icon";
    }

    int completions = 0;
};

TEST_F(RewardsTest, IconsWriteAmountsInTheirGoodsNotation) {
    // Timed goods carry seconds: 7200 becomes 2h, 5400 becomes 1.5h and 59 is cut to 0m. Coins
    // group their digits in threes, an amount of 0 leaves the coin label blank, and NoAds ignores
    // its 5.
    const std::tuple<GoodType, int, std::string> cases[] = {
        {Scissors, 3, "x3"},      {Hr, 1800, "30m"},        {FreeShuffle, 7200, "2h"},       {Hr, 5400, "1.5h"},
        {DoubleReward, 59, "0m"}, {Coin3, 12500, "12 500"}, {Coin1, 1'000'000, "1 000 000"}, {Coin1, 0, ""},
        {NoAds, 5, "No Ads"},
    };
    for (const auto& [type, amount, text] : cases) EXPECT_EQ(LabelOf(type, amount), text);
}

TEST_F(RewardsTest, AGoodThatCannotBeGrantedShowsAsItsCoinsOrNotAtAll) {
    // A pack falls back to its 300 coins even without the configuration flag, while the unknown
    // type 25 needs the flag.
    EXPECT_EQ(LabelOf(CollectionPack2, 2, 300), "300");
    EXPECT_EQ(LabelOf(CollectionPack2, 2), "no icon");
    EXPECT_EQ(LabelOf(GoodType{25}, 1, 70), "no icon");
    EXPECT_TRUE(WasLogged("GoodPrefabManagerSO got no data for 25."));
    StartWithCoinFallback();
    EXPECT_EQ(LabelOf(GoodType{25}, 1, 70), "70");
}

TEST_F(RewardsTest, TheGridSortsAndMergesOnlyWithTheCoinFallback) {
    const auto amounts = [] {
        std::vector<int> shown;
        for (const RewardModel& line :
             GridRewardUI::ProcessRewards({{Shuffle, 1}, {Coin1, 50}, {Hr, 600}, {Coin1, 25}})) {
            shown.push_back(line.Amount);
        }
        return shown;
    };
    // Coins come first either way, but 50 and 25 become one line of 75 only under the fallback.
    EXPECT_EQ(amounts(), (std::vector{50, 25, 600, 1}));
    StartWithCoinFallback();
    EXPECT_EQ(amounts(), (std::vector{75, 600, 1}));
}

// Either reward screen holds back the landing's tutorial masks until it has closed, through the popups' count: a mask
// over it would wait for a tap that the screen takes.
TEST_F(RewardsTest, AShowingRewardScreenKeepsTheHomeScreenFromTheFront) {
    ASSERT_TRUE(landing::IsHomeInFront());
    const GridRewardRequest grid("Your Packs", "Tap to Collect", {{Scissors, 2}});
    const SingleFlyInRewardRequest single("Single", "Tap to Claim", {Scissors, 1}, {}, {}, 1);
    // Held by pointer, because the two requests are different types behind one base and copying
    // them into the base would slice them.
    for (const RewardRequest* request : std::initializer_list<const RewardRequest*>{&grid, &single}) {
        Show(*request);
        Wait(1);
        EXPECT_FALSE(landing::IsHomeInFront()) << request->Header;
        Tap();
        Wait(3);
        EXPECT_TRUE(landing::IsHomeInFront()) << request->Header;
    }
    EXPECT_EQ(completions, 2);
}

TEST_F(RewardsTest, SeveralCoinLinesCountOneNumberUpToTheBalance) {
    const Ref<ui::Text> counter = AddCoinCounter();
    Show(GridRewardRequest("", "", {{Coin1, 50}, {Coin1, 25}, {Coin2, 100}, {Scissors, 1}}));
    // The coins on show are 50 + 25 + 100 = 175, so the counter waits at 450 - 175 = 275 until the
    // tap.
    Wait(2);
    EXPECT_EQ(counter->GetText(), "275");

    Show(GridRewardRequest("", "", {{Coin1, 5}}));
    EXPECT_EQ(completions, 1) << "a request made meanwhile completes unseen";
    Tap();
    Wait(3);
    EXPECT_EQ(counter->GetText(), "450");
    EXPECT_EQ(Inventory::Coin.Value(), 450);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(PopUpManager::Instance()->GetActiveOpenPopUpCount(), 0);
}

TEST_F(RewardsTest, AnAutoTappedGridClosesItselfAndLeavesNothingBehind) {
    AddCoinCounter();
    // Asked for before the count, so that a layer first built by the flights is not taken for
    // something left behind.
    kit::LayerRoot(kit::Layer::FlyIns);
    const int nodes = Node::LiveCount();
    std::vector<RewardModel> everyGood;
    // Casts each number from 0 to CollectionPack6, so a good added within that range is covered
    // without a change here.
    for (int type = 0; type <= static_cast<int>(CollectionPack6); ++type) everyGood.push_back({GoodType{type}, 1, 1});
    RewardUIManager::IsAutoTap = true;
    Show(GridRewardRequest("", "", everyGood));
    Wait(8);
    EXPECT_EQ(completions, 1);
    // The auto tap switches itself off once it has served the screen.
    EXPECT_FALSE(*RewardUIManager::IsAutoTap);
    EXPECT_EQ(Node::LiveCount(), nodes);
}

TEST_F(RewardsTest, ASingleRewardRollsItsCounterBackAndUp) {
    const Ref<ui::Text> counter = AddCoinCounter();
    Show(SingleFlyInRewardRequest("", "", {Coin1, 0}, {}, {}, 1));
    EXPECT_EQ(completions, 1) << "nothing to show";

    // Each pass rolls the counter from 450 back to 400 and, after the tap, up again. Its two
    // completions join that of the empty request above.
    for (const GoodType coins : {Coin1, Coin4}) {
        Show(SingleFlyInRewardRequest("", "", {coins, 50}, {}, {}, 1));
        Wait(1.5);
        EXPECT_EQ(counter->GetText(), "400");
        Tap();
        Wait(2.5);
        EXPECT_EQ(counter->GetText(), "450");
    }
    EXPECT_EQ(completions, 3);
}

TEST_F(RewardsTest, AnIconStrikesJustInsideTheNearEdgeOfItsTarget) {
    Node& canvas = kit::LayerRoot(kit::Layer::Hud);
    const Ref<ui::RectTransform> target = kit::Box(canvas, {200, 100}).At(0, 1000);
    // The target spans x from -100 to 100 and y from 950 to 1050, and the 8 moves the strike
    // inside: 950 + 8 = 958, -100 + 8 = -92. A start at the very centre has no direction and takes
    // the right edge, 100 - 8 = 92.
    const std::pair<Vec2, Vec2> cases[] = {{{0, 0}, {0, 958}}, {{-500, 1000}, {-92, 1000}}, {{0, 1000}, {92, 1000}}};
    for (const auto& [from, impact] : cases) {
        EXPECT_LT(glm::distance(RewardFlight::GetImpactPositionOnTarget(*target, canvas, from, 8), impact), 0.01f);
    }
}

TEST_F(RewardsTest, AShowerLandsInTimeStopsOnRequestAndSitsOutInstantMode) {
    const auto startShower = [] {
        Node& canvas = kit::LayerRoot(kit::Layer::Hud);
        const Ref<CoinSpawner> shower = CoinSpawner::Build(kit::Box(canvas, {}).At(0, -900));
        shower->targetPoint = kit::Box(canvas, {}).At(-400, 1150);
        shower->node.SetActive(true);
        shower->StartSpawning(0);
        return shower;
    };
    const auto coinsInTheAir = [](Ref<CoinSpawner> shower) {
        return Count(shower->node.GetAllInChildren<ui::Image>());
    };

    const Ref<CoinSpawner> left = startShower();
    const Ref<CoinSpawner> stopped = startShower();
    Wait(0.2);
    stopped->StopSpawning();
    Wait(0.15);
    EXPECT_GT(coinsInTheAir(left), 0);
    // Stopping also clears the coins already on their way, while the other shower still has some.
    EXPECT_EQ(coinsInTheAir(stopped), 0);
    // 0.2 + 0.15 seconds have passed, so this wait ends CoinFxDuration after the start, when the
    // last coin must be gone.
    Wait(RewardFlight::CoinFxDuration - 0.35);
    EXPECT_EQ(coinsInTheAir(left), 0);

    Start({{"instant_mode_enabled", "true"}});
    const Ref<CoinSpawner> silent = startShower();
    Wait(0.2);
    EXPECT_EQ(coinsInTheAir(silent), 0);
}

}  // namespace
}  // namespace vintral

namespace vintral {
namespace {

TEST_F(RewardsTest, TheDevelopersSamplesShowTheirWordsAndGoAtATap) {
    AddCoinCounter();
    const auto shows = [](std::string_view words) {
        return std::ranges::any_of(kit::LayerRoot(kit::Layer::Rewards).GetAllInChildren<ui::Text>(),
                                   [&](const Ref<ui::Text>& text) { return text->GetText() == words; });
    };
    GridRewardUI::DEBUG_GridRewardRequestWithDescription();
    Wait(1);
    for (const char* words : {"Welcome Back!", "Here are your unclaimed rewards.", "Tap to Claim"}) {
        EXPECT_TRUE(shows(words)) << words;
    }
    EXPECT_EQ(kit::LayerRoot(kit::Layer::Rewards).GetAllInChildren<RewardAnimationComponent>().size(), 7u);
    Tap();
    Wait(4);
    EXPECT_FALSE(shows("Welcome Back!"));

    // The first sample has to be gone by now, since a request made while a screen shows completes
    // without being seen.
    GridRewardUI::DEBUG_GridRewardRequest();
    Wait(1);
    EXPECT_TRUE(shows("Button Quest Rewards"));
}

}  // namespace
}  // namespace vintral
