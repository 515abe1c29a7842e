/*
 * Builds texts, icons and the small displays that combine them. Label is the base for words: it
 * takes its look from the nearest Skin above and limits its size to the room that RoomIn finds.
 * Line turns a label into a single line that fills a body, and the ribbon, pill, badge, tag,
 * progress bar and reward cell put one on theirs.
 */
#include "game/kit/Labels.h"

#include "game/kit/Containers.h"
#include "game/kit/Styles.h"
#include "game/kit/Surfaces.h"
#include "game/kit/Ui.h"

namespace vintral::kit {
namespace {

using namespace styles;

/// The most that a child can take on one axis: the inside of the nearest node above whose size is not its content's.
float RoomIn(const Node& parent, int axis) {
    // Stands in when the parent has no rectangle or no size yet, and caps the room when it has.
    constexpr Vec2 OnAnyScreen{1040, 2400};
    constexpr float SideMargins = 0.08f;
    const ui::RectTransform* rect = ui::RectTransform::On(parent);
    if (!rect) return OnAnyScreen[axis];

    float room = rect->Size()[axis];
    if (const Ref<ui::LayoutGroup> layout = parent.Get<ui::LayoutGroup>()) {
        // A layout fitted to its content has no size of its own to offer, since that follows from
        // the label being measured, so the search goes on to the node above. A row in a box 1000
        // wide gets the box's 920, less the row's padding.
        if (axis == 0 ? layout->fitWidth : layout->fitHeight) room = RoomIn(*parent.Parent(), axis);
        room -= layout->padding.Total()[axis];
    } else if (axis == 0) {
        // Only width loses a margin, and only where no layout sets the padding: a parent 1000 wide
        // offers 920.
        room *= 1 - SideMargins;
    }
    return room > 0 ? std::min(room, OnAnyScreen[axis]) : OnAnyScreen[axis];
}

/// One line that fills its parent.
Widget Line(NodeArg parent, std::string text, float fontSize, ui::Insets insets) {
    const Widget label = Label(parent, std::move(text), fontSize).Fill(insets);
    label->Get<ui::Text>()->SetWrap(false);
    return label;
}

}  // namespace

Widget Label(NodeArg parent, std::string text, float fontSize) {
    const Widget label = Box(parent, {}, "label");
    auto& words = label->Add<ui::Text>(std::move(text), fontSize);
    // Inactive nodes count too, so that a label on a panel still hidden while it is built finds
    // its skin.
    if (const Ref<Skin> skin = label->GetInParents<Skin>(Inactive::Include)) {
        skin->Adopt(words);
    } else {
        Outline(words, Frame);
    }

    auto& fitter = label->Add<ui::ContentFitter>();
    fitter.fitWidth = fitter.fitHeight = true;
    // Measured once, as the label is made, so the parent should have its size before its labels
    // are added.
    fitter.maxSize = {RoomIn(parent.node, 0), RoomIn(parent.node, 1)};
    // So that rounding never wraps or shrinks words that just fit.
    fitter.padding = 1;
    return label;
}

Widget Title(NodeArg parent, std::string text, float fontSize) {
    const Widget title = Label(parent, std::move(text), fontSize).Named("title");
    // Away from paper, Label has outlined the words already; only those without an outline get one
    // here.
    return title->Get<ui::Text>()->style.outline > 0 ? title : title.Outlined();
}

Widget Heading(NodeArg parent, std::string text, float fontSize) {
    return Label(parent, std::move(text), fontSize).Named("heading").Colored(Shade(Frame, 0.12f));
}

Widget Icon(NodeArg parent, Picture picture, float size) {
    /// An icon whose picture comes later shows nothing meanwhile, where a plain image would be a white square.
    class IconImage final : public ui::Image {
    public:
        using Image::Image;
        void Paint(Painter& painter) override {
            if (sprite) Image::Paint(painter);
        }
    };
    const Widget icon = Box(parent, Vec2(size), "icon");
    icon->Add<IconImage>(picture.sprite);
    return icon;
}

Widget Ribbon(NodeArg parent, std::string text, Color color, Vec2 size) {
    const Widget ribbon = Felt(parent, size, color).Named("ribbon").Rounded(size.y * 0.42f);
    // The text takes 54% of the ribbon's height up to TitleSize, and its side insets equal the
    // corner radius, which keeps it off the rounded ends.
    Line(ribbon, std::move(text), std::min(TitleSize, size.y * 0.54f), {size.y * 0.42f, size.y * 0.1f});
    return ribbon;
}

Widget ScreenTitle(NodeArg screen, std::string text) {
    return Ribbon(screen, std::move(text), Accent, {960, 190}).At(0, 1000);
}

Widget TapPrompt(NodeArg screen, std::string text) {
    return Title(screen, std::move(text), ButtonSize).At(0, -1030);
}

Widget Pill(NodeArg parent, std::string text, Picture icon, Vec2 size) {
    const ShapeStyle style{
        .radius = ShapeStyle::Round, .shadowColor = SoftShadow, .shadowOffset = {0, -5}, .shadowBlur = 8};
    const Widget pill = Skinned(parent, "pill", size, style, DyePaper, Paper);
    const float end = size.y * 0.3f;
    // With an icon the text starts further in. On a pill 96 high that is about 82 from the left
    // instead of 29.
    Line(pill, std::move(text), std::max(size.y * 0.6f, SmallestSize), {icon.sprite ? size.y * 0.85f : end, 0, end, 0});
    // At 1.22 times the pill's height the icon stands out above and below it: about 117 on a pill
    // of 96.
    if (icon.sprite) Icon(pill, icon, size.y * 1.22f).At(ui::Left, {size.y * 0.18f, 0});
    return pill;
}

Widget Badge(NodeArg parent, std::string text, Color color, float size) {
    // Moved in from the corner by a fifth of its size, about 15 for a badge of 76.
    const Widget badge = Rimmed(parent, "badge", Vec2(size), color).At(ui::TopRight, Vec2(-size * 0.2f));
    Line(badge, std::move(text), size * 0.62f, {size * 0.14f, 0});
    return badge.Marker();
}

Widget Tag(NodeArg parent, std::string text, Color color, Vec2 size) {
    const Widget tag = Rimmed(parent, "tag", size, color);
    Line(tag, std::move(text), std::max(size.y * 0.58f, SmallestSize), {size.y * 0.3f, 0});
    return tag.Marker();
}

Widget TimerTag(NodeArg parent, std::string text, Vec2 size) {
    return Pill(parent, std::move(text), "clock", size).Named("timer").Marker();
}

Widget ProgressBar(NodeArg parent, Vec2 size, Color color) {
    constexpr float Rim = 5;
    const Widget bar =
        Shaped(parent, "progress", size, {.fill = Stitch, .top = Shade(Stitch, 0.12f), .radius = size.y});

    // The fill overhangs its track by one round end each way, so that even a sliver of progress is a whole dot.
    const float thickness = size.y - 2 * Rim;
    // At a size of 400 by 50 the thickness is 40 and the track is inset by 25 at each end, so it
    // is 350 long. The fill adds 20 at each end: 40 long at zero, a round dot, and 390 when full,
    // just inside the rim.
    const Widget track = Group(bar, "track").Fill({Rim + thickness / 2, Rim});
    const Widget fill = Skinned(track, "fill", {}, {.radius = size.y, .gloss = 0.18f}, DyeRaised, color);
    fill.Fill({-thickness / 2, 0});

    auto& slider = bar->Add<ui::Slider>();
    // The slider only shows a value here; the player can't drag it.
    slider.interactable = false;
    slider.fill = fill;
    slider.SetValueSilently(0);
    // Added last, to be in front of the fill. The negative inset makes the text's box twice as
    // high as the bar, so SmallestSize has room even on a thin one.
    Line(bar, {}, std::max(size.y * 0.7f, SmallestSize), {size.y / 2, -size.y / 2}).Outlined(Ink);
    return bar;
}

Widget RewardCell(NodeArg parent, Picture icon, std::string amount, float size) {
    const Widget cell = Box(parent, Vec2(size), "reward");
    // Raised by 7% of the cell to leave the foot to the amount.
    Icon(cell, icon, size * 0.82f).At(0, size * 0.07f);
    const float fontSize = std::max(size * 0.27f, SmallestSize);
    // The top inset leaves a strip 1.3 times the font size at the foot of the cell, where the
    // amount overlaps the picture; the outline keeps it readable there.
    Line(cell, std::move(amount), fontSize, {0, size - fontSize * 1.3f, 0, 0}).Outlined(Ink);
    return cell;
}

}  // namespace vintral::kit
