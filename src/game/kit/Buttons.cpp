/*
 * Builds the controls that players press, switch or type into. A button starts as a felt, rimmed
 * or unseen body, becomes pressable through AsButton, and then gets its icon, caption or cross,
 * sized as shares of the body. The switch and the text field build their parts first and hand them
 * to a ui component that works them. Parts carry names such as "caption" and "plate", by which
 * SelectTab and other callers find them again.
 */
#include "game/kit/Buttons.h"

#include "game/kit/Kit.h"
#include "game/kit/Styles.h"

namespace vintral::kit {
namespace {

using namespace styles;

// Takes 42% of the button's height, so a height of 100 gives 42 before the clamp to the kit's
// smallest and largest caption sizes.
float CaptionSizeOn(Vec2 button) {
    return std::clamp(button.y * 0.42f, CaptionSize, TitleSize * 1.25f);
}

// Keeps 23% of the height free at each end, up to 44 a side. A button 446 wide and 100 high has
// 400 left for its face.
float InnerWidth(Vec2 button) {
    return button.x - std::min(button.y * 0.46f, 88.0f);
}

/// One line of a button's face, which shrinks rather than grow past `widest`.
Widget Caption(NodeArg parent, std::string text, Vec2 button, float widest) {
    const Widget caption = Label(parent, std::move(text), CaptionSizeOn(button)).Named("caption");
    caption->Get<ui::Text>()->SetWrap(false);
    caption->Get<ui::ContentFitter>()->maxSize.x = widest;
    return caption;
}

/// A plus sign; turned, a cross.
Widget Cross(NodeArg parent, float size) {
    const Widget cross = Box(parent, Vec2(size), "cross");
    // One bar lies flat and the other stands, each as long as the cross and 26% as thick.
    for (const Vec2& bar : {Vec2(1, 0.26f), Vec2(0.26f, 1)}) Plate(cross, bar * size, colors::White, size);
    return cross;
}

}  // namespace

Widget Button(NodeArg parent, std::string name, std::string caption, Color color, Vec2 size) {
    const Widget button = Felt(parent, size, color).AsButton(std::move(name));
    // The inset is half of what InnerWidth takes off, so the caption keeps the same end margins as
    // the faces built in a row.
    Caption(button, std::move(caption), size, 0).Fill({(size.x - InnerWidth(size)) / 2, 0});
    return button;
}

Widget IconTextButton(NodeArg parent, std::string name, Picture icon, std::string caption, Color color, Vec2 size) {
    const float iconSize = size.y * 0.56f;
    const float gap = size.y * 0.09f;
    const Widget button = Felt(parent, size, color).AsButton(std::move(name));
    const Widget face = Row(button, gap);
    Icon(face, icon, iconSize);
    // The caption gets what the icon and the one gap leave, so a long text shrinks instead of
    // pushing the icon out of the button.
    Caption(face, std::move(caption), size, InnerWidth(size) - iconSize - gap);
    return button;
}

Widget PriceButton(NodeArg parent, std::string name, std::string caption, int price, Color color, Vec2 size) {
    constexpr float CaptionShare = 0.6f;
    const float coinSize = size.y * 0.48f;
    const float gap = size.y * 0.05f;
    const Widget button = Felt(parent, size, color).AsButton(std::move(name));
    const Widget face = Row(button, gap);

    // Coin and price alone have one gap between them. At 446 by 100 the coin is 48 and the gap 5,
    // which leaves 347 for the price.
    float room = InnerWidth(size) - coinSize - gap;
    if (!caption.empty()) {
        // The caption and the empty Space add two more items to the row, and so two more gaps: 347
        // becomes 337, of which the caption may take about 202 and the price 135.
        room -= 2 * gap;
        Caption(face, std::move(caption), size, room * CaptionShare);
        Space(face);
        room *= 1 - CaptionShare;
    }
    Icon(face, "coin", coinSize).Named("coin");
    Caption(face, std::to_string(price), size, room).Named("price");
    return button;
}

Widget IconButton(NodeArg parent, std::string name, Picture icon, Color color, float size) {
    const Widget button = Felt(parent, Vec2(size), color).AsButton(std::move(name));
    Icon(button, icon, size * 0.64f);
    return button;
}

Widget RoundButton(NodeArg parent, std::string name, Picture icon, Color color, float size) {
    const Widget button = Rimmed(parent, {}, Vec2(size), color).AsButton(std::move(name));
    Icon(button, icon, size * 0.66f);
    return button;
}

Widget ExitButton(NodeArg parent, std::string name) {
    constexpr float Size = 120;
    const Widget button = Rimmed(parent, {}, Vec2(Size), Danger).AsButton(std::move(name));
    // Turned by 45 degrees, the plus becomes a cross.
    Cross(button, Size * 0.52f).Turned(45);
    return button.At(ui::TopRight, {-34, -34});
}

Widget PlusButton(NodeArg parent, std::string name, float size) {
    const Widget button = Rimmed(parent, {}, Vec2(size), Go).AsButton(std::move(name));
    Cross(button, size * 0.5f);
    return button;
}

Widget TapArea(NodeArg parent, std::string name) {
    const Widget area = Group(parent).AsButton(std::move(name));
    // A scale of 1 means no shrink: the area covers its parent, and whatever is put inside it
    // should hold still under the finger.
    area->Get<ui::Button>()->pressedScale = 1;
    return area;
}

Widget Toggle(NodeArg parent, std::string name, bool on) {
    constexpr Vec2 Size{220, 110};
    constexpr float KnobSize = 92;
    const Widget widget = Box(parent, Size, std::move(name)).Blocking();
    // Both looks have the full size and lie on top of each other; the toggle is given one for each
    // state.
    const auto track = [&](std::string part, Color color) {
        const Color edge = Shade(color, 0.2f);
        const ShapeStyle style{
            .fill = color, .top = Shade(color, 0.1f), .radius = Size.y, .border = 5, .borderColor = edge};
        return Shaped(widget, std::move(part), Size, style);
    };

    auto& toggle = widget->Add<ui::Toggle>();
    toggle.offLook = track("off", Stitch);
    toggle.onLook = track("on", Go);
    // Set once both looks are in place, and silently, since building a switch is not a change by
    // the player.
    toggle.SetOnSilently(on);
    // The distance from the middle to either end: (220 - 110) / 2 = 55, so the knob rests at 55
    // when on and at -55 when off.
    toggle.knobTravel = (Size.x - Size.y) / 2;
    // Made after the tracks, so that it is drawn in front of them. The state was set before the
    // toggle had a knob, so the knob is put at the right end by hand.
    toggle.knob = Tile(widget, Vec2(KnobSize, KnobSize - 6))
                      .Named("knob")
                      .Rounded(KnobSize)
                      .At(on ? toggle.knobTravel : -toggle.knobTravel, 6);
    return widget;
}

Widget TextField(NodeArg parent, std::string name, Vec2 size, std::string placeholder) {
    const float fontSize = std::clamp(size.y * 0.44f, SmallestSize, BodySize);
    // At a height of 130 the margin is 39; from about 134 up it stays at 40.
    const float margin = std::min(size.y * 0.3f, 40.0f);
    const ShapeStyle style{.fill = Paper,
                           .top = Shade(Paper, 0.05f),
                           .radius = std::min(size.y * 0.3f, 36.0f),
                           .border = 4,
                           .borderColor = Stitch,
                           .stitchColor = Stitch.WithAlpha(0.6f),
                           .stitchInset = 12,
                           .stitchWidth = 3,
                           .stitchPeriod = 24};
    const Widget widget = Shaped(parent, std::move(name), size, style).Blocking();
    // Placeholder and text share one size, margin and alignment, so the first letter typed appears
    // where the placeholder began. With markup off, typed tags show as plain characters.
    const auto line = [&](std::string part, std::string words, Color color) {
        const Widget label = Label(widget, std::move(words), fontSize).Named(std::move(part)).Fill({margin, 0});
        label.Colored(color);
        Ref<ui::Text> text = label;
        text->SetWrap(false).SetMarkup(false).SetAlign(TextAlign::Left);
        return text;
    };

    auto& field = widget->Add<ui::TextField>();
    field.placeholder = line("placeholder", std::move(placeholder), FadedInk);
    field.text = line("text", {}, Ink);
    // Selection and caret are children of the text's node, so they share its coordinates. The
    // selection starts with no width.
    field.selection = Plate(field.text->node, {0, fontSize * 1.25f}, Accent.WithAlpha(0.28f), 6).Named("selection");
    field.caret = Plate(field.text->node, {5, fontSize * 1.15f}, Ink, 3).Named("caret");
    // Comes after the parts are assigned, so that the field starts empty with all of them in
    // place.
    field.SetTextSilently({});
    return widget;
}

Widget Tab(NodeArg parent, std::string name, Picture icon, std::string caption, Vec2 size) {
    const Widget tab = Box(parent, size).AsButton(std::move(name));
    // The plate runs off the bottom of the bar, so only its top corners show, a little over the bar.
    Skinned(tab, "plate", {}, {.radius = 56}, DyeRaised, Table.Lighter(0.08f))
        .Fill({0, -size.y * 0.13f, 0, -size.y / 2});
    Icon(tab, icon, size.y * 0.62f);
    Label(tab, std::move(caption)).Named("caption").At(ui::Bottom, {0, size.y * 0.24f});
    // Must follow the plate, icon and caption, since SelectTab looks them up by name.
    SelectTab(tab, false);
    return tab;
}

// Works only on a node with the parts that Tab makes.
void SelectTab(NodeArg tab, bool selected) {
    const Widget widget(tab);
    widget["plate"]->SetActive(selected);
    widget["caption"]->SetActive(selected);
    // Position and scale are set outright, not added to, so selecting a tab twice changes nothing.
    // A tab 220 high lifts its icon by about 70 to make room for the caption.
    widget["icon"].At(0, selected ? ui::RectOf(tab).Height() * 0.32f : 0).Scaled(selected ? 1.3f : 1);
}

}  // namespace vintral::kit
