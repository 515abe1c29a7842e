/*
 * Checks how a level order is read and looked up, and how nodes turn. The order is handed over as
 * a string, and log lines and looked-up places tell what a load left behind. The turning test runs
 * freely first, then pauses, then queues a press and a drag.
 */
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/foundation/tools/LevelDataReporter.h"
#include "game/foundation/tools/UI3DPreviewDragRotator.h"
#include "game/foundation/tools/WorldObjectRotator.h"
#include "game/kit/Layers.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

using ToolsTest = AppTest;

TEST_F(ToolsTest, ABadLevelOrderFileChangesNothing) {
    LevelDataReporter{R"({"values":[5,9,5],"date":20260310})"}.LoadLevelOrderFromFile();
    for (const char* bad : {"not JSON", "{}", R"({"values":[1,"x"]})"}) LevelDataReporter{bad}.LoadLevelOrderFromFile();

    EXPECT_TRUE(WasLogged("count: 3\nLast Update Date: 20260310"));
    EXPECT_TRUE(WasLogged("Could not parse the level order file"));
    // The first 5 wins over the one in third place. A 1 is not found, so the list that broke off
    // at "x" left none of its values behind.
    for (const auto& [text, place] : {std::pair{"5", 1}, {"9", 2}, {"1", -1}, {"9a", -1}, {"  ", -1}}) {
        EXPECT_EQ(LevelDataReporter::FindLevelOrder(text), place) << text;
    }
}

TEST_F(ToolsTest, ThePreviewTurnsWhileTheGameIsPausedAndFollowsTheFinger) {
    Node& prop = Node::Create("Prop").Add<WorldObjectRotator>().node;
    Node& model = Node::Create("Model");
    Node& preview = kit::LayerRoot(kit::Layer::Popups).AddChild("Preview");
    preview.Add<ui::Graphic>().takesInput = true;
    preview.Add<UI3DPreviewDragRotator>().targetObject = model;
    Wait(1);
    Time::SetScale(0);
    Step(60);
    EXPECT_NEAR(prop.Euler().y, 60, 1.1);
    EXPECT_NEAR(model.Euler().y, 40, 0.5);

    const Vec2 middle = ui::CanvasToScreen({});
    Input::QueuePress(middle);
    Step();
    // Read after the press, so that only the drag counts: 100 to the left gives 35 degrees, or
    // 0.35 for each unit.
    const float held = model.Euler().y;
    Input::QueueMove(middle - Vec2(100, 0));
    Step(30);
    EXPECT_NEAR(model.Euler().y - held, 35, 0.1);
}

}  // namespace
