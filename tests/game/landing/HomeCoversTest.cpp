#include "game/events/dailybonus/DailyBonusMainView.h"
#include "game/kit/Layers.h"
#include "game/landing/LandingFrames.h"
#include "game/league/view/LeagueTournamentView.h"
#include "game/profile/pages/OwnProfilePagePopup.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

class HomeCoversTest : public AppTest {};

// A screen that lies over the home screen without the popups' count holds back the landing's tutorial masks while it
// shows, or a mask would go up over it with nothing left to tap.
TEST_F(HomeCoversTest, EveryScreenOverTheHomeScreenHoldsBackTheMasks) {
    Node& screens = kit::LayerRoot(kit::Layer::Screens);
    const std::vector<std::pair<std::string, Ref<Node>>> covers{
        {"the daily bonus board", Ref<Node>(&DailyBonusMainView::Build(screens)->node)},
        {"the tournament's board", Ref<Node>(&LeagueTournamentView::Build(screens)->node)},
        {"the own profile page", Ref<Node>(&OwnProfilePagePopup::Build(screens)->node)}};
    for (const auto& [name, cover] : covers) cover->SetActive(false);
    Step();
    ASSERT_TRUE(landing::IsHomeInFront());
    for (const auto& [name, cover] : covers) {
        cover->SetActive(true);
        EXPECT_FALSE(landing::IsHomeInFront()) << name;
        cover->SetActive(false);
        EXPECT_TRUE(landing::IsHomeInFront()) << name;
    }
}

}  // namespace
