/*
 * Builds the invisible nodes that other widgets are placed in. Box makes the node and its
 * rectangle, and the rest add a fill, a layout or a scroll view to one. Rows, columns and grids
 * grow with their children, while a scroll view fills its parent and moves a content node that
 * grows along the flow.
 */
#include "game/kit/Containers.h"

#include "game/kit/Ui.h"

namespace vintral::kit {
namespace {

// Passes the settings on to the layout's constructor and lets it size the box on both axes, which
// is why the box starts with no size.
template <class Layout, class... Settings>
Widget Fitted(NodeArg parent, std::string name, Settings... settings) {
    const Widget widget = Box(parent, {}, std::move(name));
    auto& layout = widget->Add<Layout>(settings...);
    layout.fitWidth = layout.fitHeight = true;
    return widget;
}

Widget Scroll(NodeArg parent, ui::Flow flow, ui::Insets insets, float spacing) {
    const bool isColumn = flow == ui::Flow::Column;
    const Widget view = Group(parent, "scroll").Fill(insets);
    // Docked at the edge where reading starts, so that the content grows away from it, down or to
    // the right.
    const Widget content = Box(view, {}, "content").Dock(isColumn ? ui::Top : ui::Left, 0);
    auto& layout = content->Add<ui::StackLayout>(flow, spacing);
    (isColumn ? layout.fitHeight : layout.fitWidth) = true;
    // Room for the shadows of the first and last items.
    layout.padding = isColumn ? ui::Insets(0, spacing) : ui::Insets(spacing, 0);
    // The scroll view sits on the outer node but the content is returned, so children added to the
    // result land in the layout.
    view->Add<ui::ScrollView>(flow).content = content;
    return content;
}

}  // namespace

Widget Group(NodeArg parent, std::string name) {
    return Box(parent, {}, std::move(name)).Fill();
}

Widget Box(NodeArg parent, Vec2 size, std::string name) {
    Node& node = Widget(parent)->AddChild(std::move(name));
    ui::RectOf(node).SetSize(size).SetAnchored({});
    return Widget(node);
}

Widget Row(NodeArg parent, float spacing) {
    return Fitted<ui::StackLayout>(parent, "row", ui::Flow::Row, spacing);
}

Widget Column(NodeArg parent, float spacing) {
    return Fitted<ui::StackLayout>(parent, "column", ui::Flow::Column, spacing);
}

Widget Grid(NodeArg parent, int columns, Vec2 cellSize, Vec2 spacing) {
    return Fitted<ui::GridLayout>(parent, "grid", columns, cellSize, spacing);
}

Widget ScrollColumn(NodeArg parent, ui::Insets insets, float spacing) {
    return Scroll(parent, ui::Flow::Column, insets, spacing);
}

Widget ScrollRow(NodeArg parent, ui::Insets insets, float spacing) {
    return Scroll(parent, ui::Flow::Row, insets, spacing);
}

Widget RecycledColumn(NodeArg parent, ui::Insets insets, float spacing) {
    const Widget view = Group(parent, "list").Fill(insets);
    view->Add<ui::ScrollView>(ui::Flow::Column).content = Box(view, {}, "content").Dock(ui::Top, 0);
    auto& list = view->Add<ui::RecycledList>();
    list.spacing = spacing;
    // Returns the outer node, unlike Scroll, because the RecycledList that callers need is on it.
    return view;
}

// The parent must have a StackLayout, as its flow decides which axis gets the length. Even at
// length 0 the space is an item of its own, so its neighbours stand two spacings apart.
Widget Space(NodeArg parent, float length) {
    const Ref<ui::StackLayout> stack = Widget(parent);
    return Box(parent, stack->flow == ui::Flow::Row ? Vec2(length, 0) : Vec2(0, length), "space");
}

}  // namespace vintral::kit
