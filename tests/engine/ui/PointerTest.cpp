/*
 * Sends presses, moves and releases through the whole input path and checks which control answers.
 * Buttons append a mark to one shared string, so a test reads off both who was clicked and in
 * which order. The tests cover stacking order, groups, masks, lists that compete with buttons for
 * a drag, and the controls that turn a finger into a value or a direction.
 */
#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using namespace engine::ui;

class PointerTest : public UiTest {
protected:
    // The mark hangs on onLayoutClick, not onClick, so a test may clear or fill onClick without
    // losing it. Buttons added without a position all lie on the canvas's centre and cover each
    // other.
    Button& AddButton(Node& parent, char mark, Vec2 position = {}) {
        auto& button = Solid(parent, {200, 200}, position).Add<Button>();
        button.onLayoutClick.Subscribe(button, [this, mark] { _heard += mark; });
        return button;
    }

    /// The marks of the buttons that a tap there clicks.
    std::string Clicked(Vec2 point = {}) {
        // Emptied as it is read, so that the next call reports its own tap alone.
        Tap(point);
        return std::exchange(_heard, {});
    }

    // Content of 2600 in a view of 600 leaves 2000 units to scroll. Position 1 is the top and 0
    // the bottom, so 200 units make 0.1.
    ScrollView& AddList() {
        auto& view = Box(canvas, {400, 600}).Add<ScrollView>();
        view.content = RectOf(Box(view.node, {400, 2600}));
        view.SetPosition(1);
        return view;
    }

    std::string _heard;
};

TEST_F(PointerTest, SortingOrderBeatsSiblingOrder) {
    Button& first = AddButton(canvas, 'a');
    Button& second = AddButton(canvas, 'b');
    EXPECT_EQ(Clicked(), "b");

    // An order of 1 lifts the earlier sibling above the later one; with the override off, sibling
    // order decides again.
    auto& lifted = first.node.Add<Canvas>(1);
    EXPECT_EQ(Clicked(), "a");
    EXPECT_TRUE(IsInFront(first.node, second.node));
    lifted.overrideSorting = false;
    EXPECT_EQ(Clicked(), "b");

    AddButton(Node::Create("later").Add<Canvas>().node, 'c');
    EXPECT_EQ(Clicked(), "c");
}

// An invisible group still takes taps. One that is not interactable swallows them, so nothing
// beneath hears either, and one that does not block lets them through to the button below. All
// three must reach through the nested group.
TEST_F(PointerTest, AGroupsThreeSettingsAreIndependent) {
    AddButton(canvas, 'a');
    auto& group = Box(canvas, {}).Add<CanvasGroup>();
    Node& inner = Box(group.node, {}).Add<CanvasGroup>().node;
    AddButton(inner, 'b');

    group.alpha = 0;
    EXPECT_EQ(Clicked(), "b");
    group.interactable = false;
    EXPECT_EQ(Clicked(), "");
    group.blocksInput = false;
    EXPECT_EQ(Clicked(), "a");
}

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnTheSameLiveButton) {
    Button& button = AddButton(canvas, 'a');
    AddButton(canvas, 'b', {300, 0});
    Press({});
    Release({300, 0});
    Press({});
    // The button goes while the finger is still down on it, so the release must not click what is
    // gone.
    button.node.DestroyNow();
    Release({});
    EXPECT_EQ(_heard, "");
}

// The order within one click is the global listener, the layout's, then onClick's. The last one
// clears its own list while that list is being called, which must neither upset this click nor
// remove the layout's mark from the next.
TEST_F(PointerTest, ClearingListenersDuringAClickSparesTheLayouts) {
    Button& button = AddButton(canvas, 'a');
    Control::OnAnyClick.Subscribe(button, [this](auto) { _heard += '!'; });
    button.onClick.Subscribe(button, [&] {
        _heard += 'r';
        button.onClick.Clear();
    });
    EXPECT_EQ(Clicked(), "!ar");
    EXPECT_EQ(Clicked(), "!a");
}

TEST_F(PointerTest, MasksHolesAndBackFacesDecideWhatIsHit) {
    Button& under = AddButton(canvas, 'a');
    auto& mask = Box(canvas, {100, 100}).Add<Mask>();
    Button& masked = AddButton(mask.node, 'b');
    // The mask reaches 50 units from the centre and both buttons 100: at 40 the masked one is hit,
    // while at 60 it is cut off and the one beneath answers.
    EXPECT_EQ(Clicked({40, 0}), "b");
    EXPECT_EQ(Clicked({60, 0}), "a");

    masked.node.Add<OneSided>();
    masked.node.SetLocalEuler({0, 180, 0});
    EXPECT_EQ(Clicked(), "a");

    AddButton(canvas, 'c', {300, 0});
    auto& spotlight = Solid(canvas, {2000, 2000}).Add<HoleMask>();
    spotlight.hole = RectOf(Box(spotlight.node, {}));
    spotlight.follow = RectOf(under);
    under.node.SetLocalPosition({-300, 0, 0});
    // The hole takes up its target's new place during a step, so one must pass before the taps.
    Step();
    EXPECT_EQ(Clicked({-300, 0}), "a");
    EXPECT_EQ(Clicked({300, 0}), "");
}

TEST_F(PointerTest, AListKeepsTapsAndTakesDrags) {
    ScrollView& view = AddList();
    // The content's centre lies far below the view while the list is at its top, so the button is
    // moved to the canvas's centre, under the finger.
    AddButton(view.content->node, 'a').node.SetPosition({});
    Press({});
    Release({0, 10});
    EXPECT_EQ(std::exchange(_heard, {}), "a");

    Press({});
    for (int y = 40; y <= 240; y += 20) MoveTo({0, y});
    // The first 40 units turn the press into a drag, and the 200 after them scroll: 200 / 2000 =
    // 0.1.
    EXPECT_NEAR(view.Position(), 0.9f, 1e-3f);
    Release({0, 240});
    Wait(3);
    EXPECT_EQ(_heard, "");
    EXPECT_LT(view.Position(), 0.8f) << "it coasts";
}

TEST_F(PointerTest, AListSpringsBackAndTurnsWithTheWheel) {
    ScrollView& view = AddList();
    float reported = -1;
    view.onMoved.Subscribe(view, [&](float position) { reported = position; });
    Press({});
    MoveTo({0, -40});
    MoveTo({0, -280});
    // Pulled down at its top, the list goes past 1, and after the release it must come back to 1
    // exactly enough.
    EXPECT_GT(reported, 1);
    Release({0, -280});
    Wait(2);
    EXPECT_NEAR(view.Position(), 1, 1e-5f);

    Input::QueueWheel(-100);
    Step();
    EXPECT_NEAR(reported, 0, 1e-5f);
}

TEST_F(PointerTest, TogglesSlidersAndSwipes) {
    auto& toggle = Solid(canvas, {200, 200}).Add<Toggle>();
    toggle.onChanged.Subscribe(toggle, [this](bool on) { _heard += on ? '1' : '0'; });
    toggle.SetOn(true);
    toggle.SetOn(true);
    EXPECT_EQ(Clicked(), "10");

    auto& slider = Solid(canvas, {400, 100}, {0, 500}).Add<Slider>();
    slider.fill = RectOf(Box(slider.node, {})).Stretch().node;
    slider.SetRange(0, 8);
    Tap({100, 500});
    // The slider runs from x = -200 to 200, so 100 is 300 / 400 of the way: 0.75 * 8 = 6, and the
    // fill is 300 wide.
    EXPECT_NEAR(slider.Value(), 6, 0.01f);
    EXPECT_NEAR(RectOf(slider.fill).Width(), 300, 0.5f);

    auto& area = Solid(canvas, {800, 800}, {0, -700}).Add<PointerArea>();
    area.onSwipe.Subscribe(area, [this](int way) { _heard += way < 0 ? '<' : '>'; });
    // The first goes 200 left and 50 up and counts as left; the second goes 100 right but 300 up
    // and is no swipe; the third is a plain 90 to the right.
    for (const Vec2& end : {Vec2(-200, -650), Vec2(100, -400), Vec2(90, -700)}) {
        Press({0, -700});
        Release(end);
    }
    EXPECT_EQ(_heard, "<>");
}
