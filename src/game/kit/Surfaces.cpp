/*
 * Builds the surfaces that screens are made of. Most pair a ShapeStyle, which holds the geometry,
 * with a dye, which derives the colours and runs again when the surface is recoloured. Plates,
 * discs, halos and rays have no skin and take a flat colour instead. Dims, backdrops and seams are
 * drawn by graphics of their own rather than by a shape.
 */
#include "game/kit/Surfaces.h"

#include "engine/render/paint/Painter.h"
#include "engine/ui/Shape.h"
#include "game/kit/AnimateShine.h"
#include "game/kit/Containers.h"
#include "game/kit/Styles.h"

namespace vintral::kit {
namespace {

using namespace styles;

/// A gauze rather than a wall: the screen behind stays faintly visible.
class DimImage final : public ui::Image {
public:
    using Image::Image;

    void Paint(Painter& painter) override {
        // Multiplies the image's own alpha: the default 0.97 of Dim comes out at about 0.89.
        constexpr float Density = 0.92f;
        const Painter::Scope scope(painter);
        painter.MultiplyAlpha(Density);
        Image::Paint(painter);
    }
};

class Stitches final : public ui::Graphic {
public:
    static constexpr float Period = 36;
    static constexpr float Dash = 21;

    void Paint(Painter& painter) override {
        // Reaching into the margins, the dashes keep their places on the screen.
        const Rect own = LocalRect(), line = DrawnRect();
        // Steps back from the widget's own left edge by whole periods until the drawn line's start
        // is covered. With the edge at 10 and the line from -50, that is two periods, so the first
        // dash starts at -62 and one still falls exactly on 10.
        const float first = own.min.x - std::ceil((own.min.x - line.min.x) / Period) * Period;
        // Without a margin on the right, a dash that does not fit is left out. A length of 100
        // holds dashes at 0, 36 and 72; at 90 the third would end at 93, so only two are drawn.
        const bool runsOn = line.max.x > own.max.x;
        for (float x = first; x < line.max.x; x += Period) {
            // On the screen the last dash is a whole one; in a margin the window's edge cuts the last one instead.
            if (x + Dash > line.max.x && !runsOn) break;
            const float right = std::min(x + Dash, line.max.x);
            painter.DrawShape({{x, line.min.y}, {right, line.max.y}}, {.radius = ShapeStyle::Round}, color);
        }
    }
};

float ShortSide(Vec2 size) {
    return std::min(size.x, size.y);
}

void DyeKnit(ShapeStyle& style, Color color) {
    style.top = color.Lighter(0.2f);
    style.fill = Shade(color, 0.08f);
}

void DyeFrame(ShapeStyle& style, Color color) {
    // The sheet is always dyed as Paper; the given colour reaches only the border and the lip.
    // This call must come first, as it sets a paper lip that is replaced below.
    DyePaper(style, Paper);
    style.borderColor = color.Lighter(0.06f);
    style.lipColor = Shade(color, 0.32f);
}

void DyeWell(ShapeStyle& style, Color color) {
    style.fill = color;
    style.top = Shade(color, 0.05f);
    style.borderColor = Shade(color, 0.12f);
}

void DyeCard(ShapeStyle& style, Color color) {
    // Sets the top as well, so the lighter one for cards has to follow it.
    DyeRaised(style, color);
    style.top = color.Lighter(0.55f);
}

void DyeFlat(ShapeStyle& style, Color color) {
    style.fill = color;
}

}  // namespace

Widget Background(NodeArg parent, Color color) {
    const Widget background = Skinned(parent, "background", {}, {.knit = 0.05f}, DyeKnit, color).Fill().Blocking();
    background->Get<ui::Shape>()->fillsMargins = true;
    return background;
}

Widget Dim(NodeArg parent, float alpha) {
    const Widget dim = Group(parent, "dim");
    dim->Add<DimImage>(Dimming.WithAlpha(alpha)).fillsMargins = true;
    return dim.Blocking();
}

Widget Backdrop(NodeArg parent, float alpha) {
    const Widget backdrop = Group(parent, "blackScreen");
    // A plain image, without the density that DimImage takes off, so the alpha given is the alpha
    // drawn.
    backdrop->Add<ui::Image>(Dimming.WithAlpha(alpha)).fillsMargins = true;
    return backdrop.Blocking();
}

Widget Panel(NodeArg parent, Vec2 size, Color frame) {
    constexpr float FrameWidth = 28;
    // The stitches are inset by 52, which puts them on the paper, 24 inside the frame.
    const ShapeStyle style{.radius = 88,
                           .lip = 20,
                           .border = FrameWidth,
                           .shadowColor = SoftShadow,
                           .shadowOffset = {0, -16},
                           .shadowBlur = 28,
                           .stitchColor = Stitch,
                           .stitchInset = FrameWidth + 24};
    // The last argument marks it as paper: the skin's colour is the frame's, and a dark frame must
    // not turn the labels white.
    return Skinned(parent, "panel", size, style, DyeFrame, frame, true).Blocking();
}

Widget Felt(NodeArg parent, Vec2 size, Color color) {
    // Small patches get finer details; one that is sized later gets the full ones.
    const float side = ShortSide(size) > 0 ? ShortSide(size) : LargeButton.y;
    // SmallButton's 116 gives about 0.68. Sides under 102 stay at 0.6 and those from 170 up get 1,
    // so stitches neither vanish on small patches nor swell on large ones.
    const float detail = std::clamp(side / 170, 0.6f, 1.0f);
    const ShapeStyle style{.radius = std::min(side * 0.36f, 68.0f),
                           .lip = 14 * detail,
                           .shadowColor = SoftShadow,
                           .shadowOffset = {0, -10 * detail},
                           .shadowBlur = 10,
                           .stitchColor = colors::White.WithAlpha(0.55f),
                           .stitchInset = 18 * detail,
                           .stitchWidth = 5 * detail,
                           .stitchPeriod = 36 * detail};
    return Skinned(parent, "felt", size, style, DyeRaised, color);
}

Widget Tile(NodeArg parent, Vec2 size, Color color) {
    const ShapeStyle style{
        .radius = 44, .lip = 12, .shadowColor = SoftShadow, .shadowOffset = {0, -8}, .shadowBlur = 12};
    // Not marked as paper, so the lettering follows the colour: ink on the pale default, outlined
    // white once the tile is recoloured to something like Go.
    return Skinned(parent, "tile", size, style, DyePaper, color);
}

Widget Well(NodeArg parent, Vec2 size, Color color) {
    return Skinned(parent, "well", size, {.radius = 48, .border = 4}, DyeWell, color);
}

Widget Card(NodeArg parent, Vec2 size, Color color) {
    // Corner and edge scale with the width, so cards of any size keep their look: a width of 200
    // gives a radius of 24 and a border of 9.
    const ShapeStyle style{.radius = size.x * 0.12f,
                           .lip = 12,
                           .border = size.x * 0.045f,
                           .shadowColor = SoftShadow,
                           .shadowOffset = {0, -4},
                           .shadowBlur = 10};
    return Skinned(parent, "card", size, style, DyeCard, color);
}

Widget EmptyCard(NodeArg parent, Vec2 size) {
    // The same share of the width as in Card, so the outline matches the corners of a card that is
    // as wide.
    const ShapeStyle style{.radius = size.x * 0.12f, .stitchColor = Stitch.Darker(0.08f), .stitchInset = 16};
    return Skinned(parent, "emptyCard", size, style, DyeFlat, Linen);
}

Widget Bubble(NodeArg parent, Vec2 size, Vec2 tailEdge) {
    constexpr float TailSide = 56;
    const ShapeStyle style{.radius = 48, .shadowColor = SoftShadow, .shadowOffset = {0, -10}, .shadowBlur = 20};
    const Widget bubble = Skinned(parent, "bubble", size, style, DyeFlat, Paper);
    // Turned by 45 degrees, the square has a corner pointing straight out of the edge, about 40
    // from its middle before rounding.
    Shaped(bubble, "tail", Vec2(TailSide), {.fill = Paper, .radius = 10}).At(tailEdge).Turned(45);
    return bubble;
}

Widget Plate(NodeArg parent, Vec2 size, Color color, float radius) {
    // With no Skin on the node, Colored sets the graphic's own colour and no shades are derived.
    return Shaped(parent, "plate", size, {.radius = radius}).Colored(color);
}

Widget Disc(NodeArg parent, float diameter, Color color) {
    return Plate(parent, Vec2(diameter), color, ShapeStyle::Round).Named("disc");
}

Widget Halo(NodeArg parent, float diameter, Color color) {
    // The feather is as wide as the radius, so the light fades over the whole disc and has no hard
    // rim.
    return Shaped(parent, "halo", Vec2(diameter), {.radius = ShapeStyle::Round, .feather = diameter / 2})
        .Colored(color);
}

Widget Rays(NodeArg parent, float diameter, Color color) {
    const Widget rays = Shaped(parent, "rays", Vec2(diameter), {.radius = ShapeStyle::Round, .rays = 12});
    rays->Add<AnimateShine>(rays);
    return rays.Colored(color);
}

Widget Seam(NodeArg parent, float length, Color color) {
    const Widget seam = Box(parent, {length, 5}, "seam");
    Stitches& stitches = seam->Add<Stitches>();
    stitches.color = color;
    stitches.fillsMargins = true;
    // One that ends within a stitch of the screen's edge runs on as if it met it.
    stitches.fillsFrom = Stitches::Period;
    return seam;
}

}  // namespace vintral::kit
