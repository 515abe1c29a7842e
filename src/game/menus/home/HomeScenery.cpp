#include "game/menus/home/HomeScenery.h"

#include "game/kit/Kit.h"

namespace vintral {
namespace {

constexpr Color Sky = Color::Hex(0x7fd6f5);

/// A round patch of knitting, of which only the top shows. `summit` is measured from `base`, the middle of the bottom
/// edge unless told otherwise.
/// Hills run on into a wide window's margins.
void Hill(NodeArg parent, Vec2 summit, float radius, Color color, Vec2 base = ui::Bottom) {
    const kit::Widget hill = kit::Box(parent, Vec2(2 * radius), "hill").Pivot(ui::Top).At(base, summit);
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
                                    .knit = 0.045f})
        .reachesMargins = true;
}

/// Stands on `foot`.
kit::Widget Prop(NodeArg parent, const std::string& picture, Vec2 foot, float size, Vec2 base = ui::Bottom) {
    return kit::Icon(parent, "home/" + picture, size).Named(picture).Pivot(ui::Bottom).At(base, foot);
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
    // No tree stands at the screen's sides, where the columns' buttons would hide all of it but a sprig at the widest
    // shape; a window wider still has trees in its margins. The tree and the cottage stand between the columns and the
    // path, clear of both from 9:16 to the widest shape.
    Hill(scenery, {620, 1270}, 900, Color::Hex(0xb5ecb0));
    Hill(scenery, {-480, 1210}, 1150, Color::Hex(0x9ce49b));
    Sway(Prop(scenery, "tree", {-285, 1090}, 280), 1.5f, 2.6f);
    Hill(scenery, {560, 1030}, 1250, Color::Hex(0x84dc88));
    Prop(scenery, "cottage", {305, 900}, 310);
    Hill(scenery, {-260, 860}, 2000, Color::Hex(0x66d078));
    Sway(Prop(scenery, "sheep", {-345, 770}, 230), -4, 1.7f);
    Sway(Prop(scenery, "sheep", {820, 520}, 200), 4, 2.1f);

    constexpr Vec2 Flowers[] = {{-450, 380}, {440, 420}, {-300, 290}, {290, 300}, {-610, 560}, {-820, 340}, {800, 310}};
    for (int i = 0; i < Count(Flowers); ++i) {
        Sway(Prop(scenery, i % 3 ? "flower_pink" : "flower_yellow", Flowers[i], i % 2 ? 120 : 100), 6, 1.4f + 0.2f * i);
    }
}

/// A thing in a margin: how far out from the screen's edge, how high, and how large.
struct Far {
    const char* picture;
    float out;
    float height;
    float size;
};

/// A hill in a margin. Where one meets the screen's edge it lies under the meadow's own hills, which run on over it.
struct FarHill {
    float out;
    float summit;
    float radius;
    Color color;
};

constexpr float MarginReach = 4000;

/// The meadow of a window wider than the screen goes on at the sides, behind the hills of the screen and cut off at
/// its edge, so that the screen is drawn as on any phone. It stands still, and costs nothing without margins.
void AddMarginMeadow(NodeArg scenery, float side, std::span<const FarHill> hills, std::span<const Far> things) {
    const Vec2 inside = side < 0 ? ui::Right : ui::Left;
    const Vec2 base = side < 0 ? ui::BottomRight : ui::BottomLeft;
    const kit::Widget margin = kit::Box(scenery, {MarginReach, ui::CanvasHeight}, "margin")
                                   .Pivot(inside)
                                   .At(side < 0 ? ui::Left : ui::Right)
                                   .Clipped();
    for (const FarHill& hill : hills) Hill(margin, {side * hill.out, hill.summit}, hill.radius, hill.color, base);
    for (const Far& thing : things) {
        const Ref<ui::Image> picture = Prop(margin, thing.picture, {side * thing.out, thing.height}, thing.size, base);
        picture->reachesMargins = true;
    }
}

void AddMarginMeadows(NodeArg scenery) {
    constexpr Color Far = Color::Hex(0xb5ecb0), Mid = Color::Hex(0x9ce49b), Near = Color::Hex(0x84dc88),
                    Front = Color::Hex(0x66d078);
    constexpr FarHill LeftHills[] = {{800, 1250, 1100, Far},
                                     {3300, 1250, 1300, Far},
                                     {1900, 1100, 1200, Mid},
                                     {1200, 750, 1600, Near},
                                     {2700, 850, 1700, Front}};
    constexpr struct Far LeftThings[] = {
        {"cloud", 600, 1650, 300},       {"cloud", 1700, 2000, 260},        {"cloud", 2900, 1700, 320},
        {"tree", 700, 1235, 240},        {"tree", 1800, 1085, 300},         {"tree", 3300, 1240, 220},
        {"sheep", 900, 500, 210},        {"sheep", 2200, 520, 220},         {"flower_yellow", 450, 300, 100},
        {"flower_pink", 1500, 330, 110}, {"flower_yellow", 2600, 260, 100}, {"flower_pink", 3200, 420, 120},
    };
    constexpr FarHill RightHills[] = {{700, 1300, 1000, Far},
                                      {1700, 1150, 1300, Mid},
                                      {3400, 1200, 1200, Mid},
                                      {1300, 800, 1500, Near},
                                      {2600, 900, 1600, Front}};
    constexpr struct Far RightThings[] = {
        {"cloud", 700, 1900, 280},         {"cloud", 1900, 1650, 300},      {"cloud", 3000, 2000, 260},
        {"tree", 450, 1260, 230},          {"tree", 1650, 1140, 260},       {"tree", 3400, 1190, 240},
        {"sheep", 900, 560, 200},          {"sheep", 2300, 600, 220},       {"flower_pink", 500, 380, 110},
        {"flower_yellow", 1100, 300, 100}, {"flower_pink", 2100, 380, 120}, {"flower_yellow", 2900, 280, 110},
    };
    AddMarginMeadow(scenery, -1, LeftHills, LeftThings);
    AddMarginMeadow(scenery, 1, RightHills, RightThings);
}

}  // namespace

Node& BuildHomeScenery(Node& parent) {
    const kit::Widget scenery = kit::Group(parent, "mainBackgroundImage");
    AddSky(scenery);
    AddMarginMeadows(scenery);
    AddMeadow(scenery);
    return scenery;
}

}  // namespace vintral
