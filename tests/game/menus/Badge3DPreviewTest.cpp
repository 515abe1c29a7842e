/*
 * Shows a badge in the preview and measures its turn about y step by step: from a standstill,
 * under a drag, and after release. The fixture turns the floating off and takes one step after
 * Show before a test begins.
 */
#include <cmath>

#include "engine/core/Input.h"
#include "game/menus/catalogues/Badge3DPreview.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

/// A badge's model in the preview, turned about y.
class Badge3DPreviewTest : public AppTest {
protected:
    Badge3DPreviewTest() {
        preview = Badge3DPreview::Build(Node::Create("screen"));
        preview->enableFloat = false;
        preview->Show([](Node& parent) -> Ref<Node> { return &parent.AddChild("badge"); });
        Step();
    }
    /// Degrees about y, from -180 to 180.
    float Yaw() const {
        const Quat turn = preview->Model()->LocalRotation();
        // A turn by a about y has y = sin(a/2) and w = cos(a/2), so equal y and w give 90 degrees.
        return Degrees(2 * std::atan2(turn.y, turn.w));
    }
    float TurnOver(int steps) {
        const float before = Yaw();
        Step(steps);
        // The remainder takes the short way round: from 170 to -170 is 20 degrees, not -340.
        return std::remainder(Yaw() - before, 360.0f);
    }

    Ref<Badge3DPreview> preview;
};

TEST_F(Badge3DPreviewTest, ItEasesInFromAStandstillToNinetyDegreesASecond) {
    const float first = TurnOver(6);
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 0.1f);
    Wait(1.6);
    EXPECT_NEAR(TurnOver(30), 45, 0.1f);
}

TEST_F(Badge3DPreviewTest, ADragTurnsItAThirdOfADegreeAPixelAgainstTheDragAndReleaseEasesInAgain) {
    Wait(2);
    Input::QueuePress({100, 400});
    Step();
    const float before = Yaw();
    Input::QueueMove({200, 400});
    Step();
    Step(10);
    // The pointer goes 100 to the right and the model turns -30 degrees; the ten steps with the
    // pointer held still add nothing.
    EXPECT_NEAR(std::remainder(Yaw() - before, 360.0f), -30, 0.01f);
    Input::QueueRelease({200, 400});
    Step();
    EXPECT_LT(TurnOver(6), 0.1f);
}

TEST_F(Badge3DPreviewTest, HideTakesTheModelAwayAndAnotherShowReplacesIt) {
    const Ref<Node> first = preview->Model();
    preview->Show([](Node& parent) -> Ref<Node> { return &parent.AddChild("other"); });
    Step();
    // The Ref does not keep the replaced model alive: it tests false once the node is gone.
    EXPECT_FALSE(first);
    EXPECT_EQ(preview->Model()->name, "other");
    preview->Hide();
    Step();
    EXPECT_FALSE(preview->Model());
}

}  // namespace
