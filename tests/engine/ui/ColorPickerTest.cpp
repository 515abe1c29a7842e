/*
 * Drives a colour picker with a real finger on a square, a hue bar and knobs, and checks both the
 * colour it holds and the changes it reports. The fixture puts the picker in a scroll view that
 * could scroll, so a drag has two possible takers. Points are computed from saturation, brightness
 * and hue, and each reported colour is appended to a list that the tests count. A separate test
 * checks the conversion between RGB and HSV with no app at all.
 */
#include "UiTest.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/ScrollView.h"

using namespace engine;
using namespace engine::ui;

namespace {

/// A 400 square from (-300, -200) to (100, 200), and a bar of hues 100 wide to its right, inside a scroll view.
class ColorPickerTest : public UiTest {
protected:
    ColorPickerTest() {
        view = &Box(canvas, {800, 600}).Add<ScrollView>();
        auto& view = *this->view;
        view.content = RectOf(Box(view.node, {800, 2000}));
        Node& root = Solid(view.content->node, {800, 600});
        picker = &root.Add<ColorPicker>();
        picker->field = Solid(root, {400, 400}, {-100, 0});
        picker->fieldKnob = Box(*picker->field, {40, 40});
        picker->hueBar = Solid(root, {100, 400}, {250, 0});
        picker->hueKnob = Box(*picker->hueBar, {40, 40});
        picker->onChanged.Subscribe(AppOwner(), [this](Color color) { heard.push_back(color); });
        Step();
    }

    // Saturation grows to the right and brightness upward: (0.5, 0.5) is the square's centre,
    // (-100, 0). Values outside 0 to 1 give points beyond the edge.
    Vec2 FieldPoint(float saturation, float brightness) const {
        return {-300 + 400 * saturation, -200 + 400 * brightness};
    }
    // Hue 0 is at the bar's top and hue 1 at its bottom, so a third lies at y = 200 - 133.3 =
    // 66.7.
    Vec2 HuePoint(float hue) const { return {250, 200 - 400 * hue}; }

    ScrollView* view;
    ColorPicker* picker;
    std::vector<Color> heard;
};

void ExpectNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 0.01f);
    EXPECT_NEAR(actual.g, expected.g, 0.01f);
    EXPECT_NEAR(actual.b, expected.b, 0.01f);
    EXPECT_NEAR(actual.a, expected.a, 0.01f);
}

}  // namespace

// A grey has no hue of its own and is expected to give 0, with its brightness as the only part
// that counts: 0x7f is 127 / 255. Alpha has no place in Hsv, so it is handed to FromHsv
// separately.
TEST(HsvTest, ColoursGoToHueSaturationAndBrightnessAndBack) {
    struct Case {
        uint32_t rgb;
        Hsv hsv;
    };
    for (const Case& c : {Case{0xff0000, {0, 1, 1}},
                          {0x00ff00, {1 / 3.0f, 1, 1}},
                          {0x0000ff, {2 / 3.0f, 1, 1}},
                          {0xff00ff, {5 / 6.0f, 1, 1}},
                          {0x7f7f7f, {0, 0, 127 / 255.0f}},
                          {0x000000, {0, 0, 0}},
                          {0xf76fa8, {0.9299f, 0.5506f, 0.9686f}}}) {
        const Color color = Color::Hex(c.rgb, 0.5f);
        const Hsv hsv = ToHsv(color);
        EXPECT_NEAR(hsv.h, c.hsv.h, 0.001f) << std::hex << c.rgb;
        EXPECT_NEAR(hsv.s, c.hsv.s, 0.001f) << std::hex << c.rgb;
        EXPECT_NEAR(hsv.v, c.hsv.v, 0.001f) << std::hex << c.rgb;
        ExpectNear(FromHsv(hsv, 0.5f), color);
    }
    ExpectNear(FromHsv({1, 1, 1}), {1, 0, 0, 1});  // a hue of 1 is red again
}

TEST_F(ColorPickerTest, APressOnTheSquareSetsSaturationAndBrightnessAndADragGoesOn) {
    picker->SetColorSilently(Color::Hex(0x0000ff, 0.4f));
    EXPECT_TRUE(heard.empty());
    const float offset = view->Offset();
    Press(FieldPoint(0.5f, 0.5f));
    ASSERT_EQ(heard.size(), 1u);
    // Blue at half saturation and brightness: the largest channel is 0.5 and the others 0.5 * (1 -
    // 0.5) = 0.25. Alpha stays at the 0.4 set before.
    ExpectNear(heard.back(), {0.25f, 0.25f, 0.5f, 0.4f});

    // Past the square's edge and over the bar, the drag still moves the colour on the square, to its corner.
    MoveTo(HuePoint(0.5f) + Vec2(0, 300));
    MoveTo(HuePoint(0.5f) + Vec2(0, 320));
    Release(HuePoint(0.5f) + Vec2(0, 320));
    ExpectNear(picker->GetColor(), {0, 0, 1, 0.4f});
    EXPECT_NEAR(picker->GetHsv().h, 2 / 3.0f, 0.001f);
    // The knob is placed by its anchors, as fractions of the square, so the clamped corner is
    // exactly (1, 1).
    EXPECT_EQ(RectOf(picker->fieldKnob).AnchorMin(), Vec2(1, 1));
    EXPECT_EQ(view->Offset(), offset) << "the picker took the drag, not the list";
}

TEST_F(ColorPickerTest, TheBarTurnsTheHueAndAGreyKeepsIt) {
    picker->SetColor(Color::Hex(0xff0000));
    Tap(HuePoint(1 / 3.0f));
    ExpectNear(picker->GetColor(), {0, 1, 0, 1});
    // The bar runs downward while anchors run upward, hence the 1 - h: green's third puts the knob
    // two thirds of the way up.
    EXPECT_EQ(RectOf(picker->hueKnob).AnchorMin().y, 1 - picker->GetHsv().h);

    // Grey, then black: the hue stays, so that the square's corner gives green again.
    picker->SetColor({0.5f, 0.5f, 0.5f, 1});
    picker->SetColor(colors::Black);
    EXPECT_NEAR(picker->GetHsv().h, 1 / 3.0f, 0.001f);
    Tap(FieldPoint(1, 1));
    ExpectNear(picker->GetColor(), {0, 1, 0, 1});
    EXPECT_EQ(heard.size(), 4u) << "each change once: green, grey, black, green; red was there already";

    // The tap would turn the hue to red if the picker still listened.
    picker->interactable = false;
    Tap(HuePoint(0));
    ExpectNear(picker->GetColor(), {0, 1, 0, 1});
}
