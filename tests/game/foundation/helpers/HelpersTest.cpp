/*
 * Checks small helpers on their own: the toast, the watch for the next press, the tablet test and
 * the random names. The first two depend on time and input, which the tests advance with Wait,
 * Step and queued presses.
 */
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "game/foundation/helpers/DeviceInfoHelper.h"
#include "game/foundation/helpers/InteractionWatcher.h"
#include "game/foundation/helpers/UIToast.h"
#include "game/foundation/helpers/UserNameProvider.h"
#include "game/kit/Ui.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

using HelpersTest = AppTest;

TEST_F(HelpersTest, AContextShowsOneToastAtATime) {
    Node& context = Node::Create("context");
    const auto first = UIToast::ShowIfIdle(context, "Locked");
    EXPECT_EQ(first->toast->Parent()->name, "UIToast_Canvas");
    Wait(1.3);
    EXPECT_FALSE(UIToast::ShowIfIdle(context, "Locked"));
    // The toast still blocks another at 1.3 seconds and is gone at 1.5.
    Wait(0.2);
    EXPECT_FALSE(first->toast);
    EXPECT_TRUE(UIToast::ShowIfIdle(context, "Locked"));
}

TEST_F(HelpersTest, AWatchReplacesTheLastAndIgnoresThePressThatStartedIt) {
    auto& host = Node::Create("host").Add<ui::CanvasGroup>();
    int calls = 0;
    Input::QueuePress({});
    Step();
    // This handler adds 10 and the next adds 1, so the final count of 1 shows that the second ran
    // once and the first not at all.
    InteractionWatcher::StartInteractionWatch(host, [&] { calls += 10; });
    InteractionWatcher::StartInteractionWatch(host, [&] { ++calls; });
    Step(3);
    EXPECT_EQ(calls, 0);
    for (int tap = 0; tap < 2; ++tap) {
        // The pointer is still down from the start of the test, so it must be released before a
        // new press. The second tap finds the watch already used up.
        Input::QueueRelease({});
        Input::QueuePress({});
    }
    Step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(HelpersTest, TabletsAreSevenInchesOrMoreAcross) {
    // At 400 pixels per inch, 2400 pixels are 6 inches and the diagonal is about 6.6. In the next
    // case 2560 pixels at 320 are already 8 inches.
    EXPECT_FALSE(DeviceInfoHelper::IsTablet({1080, 2400}, 400));
    EXPECT_TRUE(DeviceInfoHelper::IsTablet({1600, 2560}, 320));
    EXPECT_TRUE(DeviceInfoHelper::IsTablet({1080, 2340}, 0)) << "an unknown density is taken as 160";
    EXPECT_TRUE(DeviceInfoHelper::IsTablet({2560, 1080}, 160)) << "however wide";
}

TEST_F(HelpersTest, AWindowIsATabletFromThreeByFourOnAndAnyWiderShape) {
    const struct {
        engine::Vec2i window;
        bool isTablet;
    } cases[] = {
        {{540, 960}, false}, {{1080, 2400}, false}, {{1536, 2048}, true}, {{2560, 1080}, true}, {{3440, 1080}, true}};
    for (const auto& [window, isTablet] : cases) {
        engine::Screen::FitInto(window);
        EXPECT_EQ(DeviceInfoHelper::IsTablet(), isTablet) << window.x << "x" << window.y;
    }
}

TEST_F(HelpersTest, NamesDoNotRepeatUntilAllAreUsed) {
    std::set<std::string> names;
    // A set drops repeats, so 60 entries mean 60 different names.
    for (int i = 0; i < 60; ++i) names.insert(UserNameProvider::GetRandomName(false));
    EXPECT_EQ(names.size(), 60u);
}

}  // namespace
