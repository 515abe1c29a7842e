#include "engine/core/EnumNames.h"
#include "engine/ui/CanvasGroup.h"
#include "game/events/dailybonus/DailyBonusMainView.h"
#include "game/kit/Kit.h"
#include "game/landing/LandingFrames.h"
#include "game/league/view/LeagueTournamentView.h"
#include "game/profile/pages/OwnProfilePagePopup.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

class HomeCoversTest : public AppTest {};

// A screen that lies over the home screen holds back the landing's tutorial masks while it shows, with no mark of its
// own, or a mask would go up over it with nothing left to tap.
TEST_F(HomeCoversTest, EveryScreenOverTheHomeScreenHoldsBackTheMasks) {
    Node& screens = kit::LayerRoot(kit::Layer::Screens);
    const std::vector<std::pair<std::string, Ref<Node>>> covers{
        {"the daily bonus board", Ref<Node>(&DailyBonusMainView::Build(screens)->node)},
        {"the tournament's board", Ref<Node>(&LeagueTournamentView::Build(screens)->node)},
        {"the own profile page", Ref<Node>(&OwnProfilePagePopup::Build(screens)->node)}};
    for (const auto& [name, cover] : covers) cover->SetActive(false);
    // The board takes taps once it opens, as the others do from the start.
    const Ref<ui::CanvasGroup> bonusBoard = covers.front().second->Get<ui::CanvasGroup>();
    bonusBoard->alpha = 1;
    bonusBoard->blocksInput = true;
    Step();
    ASSERT_TRUE(landing::IsHomeInFront());
    for (const auto& [name, cover] : covers) {
        cover->SetActive(true);
        Step();
        EXPECT_FALSE(landing::IsHomeInFront()) << name;
        cover->SetActive(false);
        Step();
        EXPECT_TRUE(landing::IsHomeInFront()) << name;
    }
}

// What takes the taps over the screen on a layer in front of the menu covers it, wherever it was built; the tab bar,
// the landing's blocker and masks, fly-ins and toasts stand in front without covering it, and so does what lets taps
// through, lies off the screen or is only a bubble at its edge.
TEST_F(HomeCoversTest, WhatTakesTheTapsInFrontOfTheMenuCoversIt) {
    kit::Background(kit::LayerRoot(kit::Layer::Menu), kit::Table);
    const auto shows = [&](Node& parent, auto&& place) {
        const kit::Widget screen = place(kit::Group(parent, "screen").Blocking());
        Step();
        const bool covered = !landing::IsHomeInFront();
        screen->Destroy();
        Step();
        return covered;
    };
    const auto whole = [](const kit::Widget& screen) { return screen.Fill(); };
    for (const kit::Layer layer :
         {kit::Layer::Pages, kit::Layer::LevelLoading, kit::Layer::Screens, kit::Layer::BlackScreen, kit::Layer::Popups,
          kit::Layer::OverPopups, kit::Layer::Rewards, kit::Layer::Notices, kit::Layer::Adverts, kit::Layer::Loading}) {
        EXPECT_TRUE(shows(kit::LayerRoot(layer), whole)) << EnumName(layer);
    }
    for (const kit::Layer layer : {kit::Layer::Hud, kit::Layer::Menu, kit::Layer::TabBar, kit::Layer::Blocker,
                                   kit::Layer::Tutorials, kit::Layer::FlyIns, kit::Layer::Toasts}) {
        EXPECT_FALSE(shows(kit::LayerRoot(layer), whole)) << EnumName(layer);
    }
    Node& menu = kit::LayerRoot(kit::Layer::Menu);
    EXPECT_TRUE(shows(menu, [](const kit::Widget& screen) {
        return kit::Widget(kit::LiftTo(kit::Layer::Rewards, screen.Fill()));
    })) << "a node of the menu lifted to the reward screens";
    Node& popups = kit::LayerRoot(kit::Layer::Popups);
    EXPECT_TRUE(shows(popups, [](const kit::Widget& screen) {
        return screen.Size({600, 400});
    })) << "a dialog in the middle";
    EXPECT_FALSE(shows(popups, [](const kit::Widget& screen) {
        return screen.Size({300, 120}).At(ui::TopLeft, {200, -80});
    })) << "a bubble in a corner";
    EXPECT_FALSE(shows(popups, [](const kit::Widget& screen) { return screen.Fill().At(0, 5000); }))
        << "off the screen";
    EXPECT_FALSE(shows(popups, [](const kit::Widget& screen) {
        screen->Add<ui::CanvasGroup>().blocksInput = false;
        return screen.Fill();
    })) << "a screen that lets taps through";
}

// A landing's popup waits for what covers the popups, as a rules screen or a notice, as it waits for a reward screen:
// opened under one, it would show through it as it goes.
TEST_F(HomeCoversTest, ALandingsPopupWaitsForWhatCoversThePopups) {
    for (const kit::Layer layer : {kit::Layer::Rewards, kit::Layer::Notices}) {
        const kit::Widget rules = kit::Group(kit::LayerRoot(layer), "rules").Blocking().Fill();
        const auto isOpen = std::make_shared<bool>(false);
        Node::Create("runner").Add<engine::Component>().StartRoutine(
            landing::ShowForcedPopup([isOpen] { *isOpen = true; }, [isOpen] { return *isOpen; }));
        Wait(1);
        EXPECT_FALSE(*isOpen) << EnumName(layer);
        rules->Destroy();
        Wait(0.5);
        EXPECT_TRUE(*isOpen) << EnumName(layer);
    }
}

}  // namespace
