#include "game/menus/home/HomeScenery.h"

#include "game/kit/Kit.h"

namespace vintral {
namespace {

constexpr Color Sky = Color::Hex(0x7fd6f5);

/// A round patch of knitting, of which only the top shows. `summit` is measured from the middle of the bottom edge.
void Hill(NodeArg parent, Vec2 summit, float radius, Color color) {
    const kit::Widget hill = kit::Box(parent, Vec2(2 * radius), "hill").Pivot(ui::Top).At(ui::Bottom, summit);
    hill->Add<ui::Shape>(ShapeStyle{.fill = kit::Shade(color, 0.3f),
                                    .top = color,
                                    .radius = ShapeStyle::Round,
                                    .shadowColor = Color::Hex(0x175a30).WithAlpha(0.16f),
                                    .shadowOffset = {0, 8},
                                    .shadowBlur = 14,
                                    .stitchColor = colors::White.WithAlpha(0.55f),
                                    .stitchInset = 26,
                                    .stitchWidth = 7,
                                    .stitchPeriod = 52,
                                    .knit = 0.045f});
}

/// Stands on `foot`.
kit::Widget Prop(NodeArg parent, const std::string& picture, Vec2 foot, float size) {
    return kit::Icon(parent, "home/" + picture, size).Pivot(ui::Bottom).At(ui::Bottom, foot);
}

void Drift(NodeArg cloud, float distance, float seconds) {
    tween::AnchoredX(cloud, distance, seconds).Relative().Eased(Ease::InOutSine).Loops(Forever, Loop::Yoyo);
}

void Sway(NodeArg prop, float degrees, float seconds) {
    tween::LocalRotate(prop, {0, 0, degrees}, seconds).Eased(Ease::InOutSine).Loops(Forever, Loop::Yoyo);
}

void AddSky(NodeArg scenery) {
    const Ref<ui::Shape> sky = kit::Background(scenery, Sky);
    sky->style.top = Color::Hex(0x5fc4f2);
    sky->style.fill = Color::Hex(0xf2fdff);

    Drift(Prop(scenery, "cloud", {350, 1640}, 330), -60, 9);
    Drift(Prop(scenery, "cloud", {-370, 1420}, 260), 50, 7);
    Drift(Prop(scenery, "cloud", {-780, 1780}, 300), 70, 11);
    Drift(Prop(scenery, "cloud", {830, 1420}, 240), -50, 8);
}

void AddMeadow(NodeArg scenery) {
    Hill(scenery, {620, 1270}, 900, Color::Hex(0xb5ecb0));
    Prop(scenery, "tree", {830, 1170}, 230);
    Hill(scenery, {-480, 1210}, 1150, Color::Hex(0x9ce49b));
    Sway(Prop(scenery, "tree", {-380, 1090}, 340), 1.5f, 2.6f);
    Prop(scenery, "tree", {-830, 1050}, 240);
    Hill(scenery, {560, 1030}, 1250, Color::Hex(0x84dc88));
    Prop(scenery, "cottage", {370, 900}, 370);
    Hill(scenery, {-260, 860}, 2000, Color::Hex(0x66d078));
    Sway(Prop(scenery, "sheep", {-345, 770}, 230), -4, 1.7f);
    Sway(Prop(scenery, "sheep", {820, 520}, 200), 4, 2.1f);

    constexpr Vec2 Flowers[] = {{-450, 380}, {440, 420}, {-300, 290}, {290, 300}, {-610, 560}, {-820, 340}, {800, 310}};
    for (int i = 0; i < Count(Flowers); ++i) {
        Sway(Prop(scenery, i % 3 ? "flower_pink" : "flower_yellow", Flowers[i], i % 2 ? 120 : 100), 6, 1.4f + 0.2f * i);
    }
}

}  // namespace

Node& BuildHomeScenery(Node& parent) {
    const kit::Widget scenery = kit::Group(parent, "mainBackgroundImage");
    AddSky(scenery);
    AddMeadow(scenery);
    return scenery;
}

}  // namespace vintral
