/*
 * Carries out the chained calls that build and adjust a screen's nodes. A Widget is a handle on
 * one node: the calls change that node's components and return the handle, so the next call acts
 * on the same node. Placing calls take the node out of its parent's layout, and sizing calls stop
 * its own layout from fitting that axis. Some calls read what earlier ones set, so their order in
 * a chain matters. Lookups by name or type throw when they find no clear match.
 */
#include "game/kit/Widget.h"

#include <stdexcept>

#include "engine/ui/Effects.h"
#include "engine/ui/Mask.h"
#include "game/kit/ButtonEffects.h"
#include "game/kit/Containers.h"
#include "game/kit/Skin.h"
#include "game/kit/Ui.h"

namespace vintral::kit {
namespace {

/// The nearest by depth, so that a widget's own parts win over those of widgets added to it.
Node* FindNamed(Node& root, std::string_view name) {
    std::vector<Node*> queue = root.Children();
    // An index walks the queue because the insert below may move its storage, which would break an
    // iterator.
    for (size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (node->name == name) return node;
        queue.insert(queue.end(), node->Children().begin(), node->Children().end());
    }
    return nullptr;
}

/// The label's lettering has been chosen by hand, and no longer follows the surface under it.
ui::Text& Detached(ui::Text& text) {
    // If it stayed adopted, the skin's next change of colour would letter the text again and undo
    // the choice.
    if (const Ref<Skin> skin = text.node.GetInParents<Skin>(Inactive::Include)) skin->Release(text);
    return text;
}

template <class Enum>
Enum Third(float place) {
    // Places 0, 0.5 and 1 become the enum's values 0, 1 and 2, so its order must run along the
    // axis.
    return static_cast<Enum>(RoundToInt(place * 2));
}

}  // namespace

Picture::Picture(const std::string& nameOrEmoji) {
    if (nameOrEmoji.empty()) return;
    // One byte outside ASCII makes the whole string an emoji. The byte is taken as unsigned
    // because a signed char would be negative there and pass the test.
    const bool isName = std::ranges::all_of(nameOrEmoji, [](unsigned char byte) { return byte < 0x80; });
    sprite = isName ? Sprite::Named(nameOrEmoji) : Sprite::Emoji(nameOrEmoji);
}

Widget::Widget(NodeArg target) : _node(&target.node) {
    if (ui::RectTransform::On(*_node)) return;
    Node* parent = _node->Parent();
    // Gives the parent its rectangle first, and through it any ancestors under the canvas that
    // lack one. The braces matter: with parentheses this would declare a variable called `parent`
    // and do nothing.
    if (parent && parent->GetInParents<ui::Canvas>(Inactive::Include)) Widget{*parent};
    ui::RectOf(*_node).Stretch();
}

void Widget::LeaveLayout() const {
    // Needs a parent. The layout is looked for now, so one added to the parent later does not
    // exclude this node.
    if (_node->Parent()->Get<ui::LayoutGroup>()) _node->GetOrAdd<ui::LayoutElement>().ignoreLayout = true;
}

void Widget::StopFitting(bool width, bool height) const {
    const Ref<ui::LayoutGroup> layout = _node->Get<ui::LayoutGroup>();
    if (!layout) return;
    // These can only switch fitting off: Width clears fitWidth and leaves fitHeight as it was.
    layout->fitWidth &= !width;
    layout->fitHeight &= !height;
}

Widget Widget::At(Vec2 anchor, Vec2 offset) const {
    LeaveLayout();
    ui::RectTransform& rect = ui::RectOf(*_node);
    // Read before the anchors move, since a stretched rectangle's size depends on them; setting it
    // again afterwards keeps the widget as large as it was.
    const Vec2 size = rect.Size();
    rect.SetAnchor(anchor).SetSize(size).SetAnchored(offset);
    return *this;
}

Widget Widget::Fill(ui::Insets insets) const {
    LeaveLayout();
    StopFitting(true, true);
    ui::RectOf(*_node).Stretch(insets);
    return *this;
}

Widget Widget::Dock(Vec2 edge, float thickness) const {
    LeaveLayout();
    StopFitting(true, true);
    // The direction in which the edge runs. For ui::Top, (0.5, 1), it is (1, 0): the anchors
    // become (0, 1) and (1, 1), and only the height takes the thickness.
    const Vec2 along = edge.x == 0.5f ? Vec2(1, 0) : Vec2(0, 1);
    ui::RectOf(*_node)
        .SetAnchors(edge - along * 0.5f, edge + along * 0.5f)
        .SetPivot(edge)
        .SetSizeDelta((Vec2(1) - along) * thickness)
        .SetAnchored({});
    return *this;
}

Widget Widget::Width(float width) const {
    StopFitting(true, false);
    ui::RectOf(*_node).SetWidth(width);
    return *this;
}

Widget Widget::Height(float height) const {
    StopFitting(false, true);
    ui::RectOf(*_node).SetHeight(height);
    return *this;
}

Widget Widget::Pivot(Vec2 pivot) const {
    ui::RectOf(*_node).SetPivot(pivot);
    return *this;
}

Widget Widget::Scaled(float scale) const {
    _node->SetLocalScale(scale);
    return *this;
}

Widget Widget::Turned(float degrees) const {
    _node->SetLocalEuler({0, 0, degrees});
    return *this;
}

Widget Widget::Flexible(float share) const {
    // Throws through Find if no single stack can be found from the parent, so the widget must
    // already be in a row or column.
    const Ref<ui::StackLayout> stack = Widget(*_node->Parent());
    const bool inRow = stack->flow == ui::Flow::Row;
    StopFitting(inRow, !inRow);
    auto& element = _node->GetOrAdd<ui::LayoutElement>();
    element.flexible = share;
    // With nothing preferred along the stack, the share alone decides the length there.
    element.preferredSize[inRow ? 0 : 1] = 0;
    return *this;
}

Widget Widget::Padding(ui::Insets insets) const {
    operator Ref<ui::LayoutGroup>()->padding = insets;
    return *this;
}

Widget Widget::Spacing(float spacing) const {
    operator Ref<ui::StackLayout>()->spacing = spacing;
    return *this;
}

Widget Widget::Align(Vec2 place) const {
    if (const Ref<ui::Text> text = _node->Get<ui::Text>()) {
        // Places count upwards but the vertical enum counts from the top, hence the flip: ui::Top
        // has y = 1 and gives 0.
        text->SetAlign(Third<TextAlign>(place.x), Third<TextVerticalAlign>(1 - place.y));
        const ui::RectTransform& rect = text->Transform();
        // Where the anchors meet, the pivot moves too, so that a change of size leaves the aligned
        // edge in place. A stretched text keeps its pivot.
        return rect.AnchorMin() == rect.AnchorMax() ? Pivot(place) : *this;
    }
    operator Ref<ui::LayoutGroup>()->alignment = place;
    return *this;
}

Widget Widget::Colored(Color color) const {
    // The skin is asked first because its dye owns the shape's colours. A text comes next, as it
    // must also be released from the skin under it.
    if (const Ref<Skin> skin = _node->Get<Skin>()) {
        skin->SetColor(color);
    } else if (const Ref<ui::Text> text = _node->Get<ui::Text>()) {
        Plain(Detached(*text), color);
    } else {
        operator Ref<ui::Graphic>()->color = color;
    }
    return *this;
}

Widget Widget::Outlined(Color hue) const {
    Outline(Detached(*operator Ref<ui::Text>()), hue);
    return *this;
}

Widget Widget::AsName() const {
    operator Ref<ui::Text>()->SetMarkup(false).SetWrap(false).SetAutoSize(true, SmallestSize).SetCutWithDots(true);
    return *this;
}

Widget Widget::Alpha(float alpha) const {
    operator Ref<ui::Graphic>()->SetAlpha(alpha);
    return *this;
}

Widget Widget::Rounded(float radius) const {
    operator Ref<ui::Shape>()->style.radius = radius;
    return *this;
}

Widget Widget::Clipped() const {
    const Ref<ui::Shape> shape = _node->Get<ui::Shape>();
    // The radius is copied now, so Rounded has to come before this in a chain; without a shape the
    // corners are square.
    _node->GetOrAdd<ui::Mask>().radius = shape ? shape->style.radius : 0;
    return *this;
}

Widget Widget::Shining() const {
    _node->GetOrAdd<ui::Shine>();
    return *this;
}

Widget Widget::Named(std::string name) const {
    _node->name = std::move(name);
    return *this;
}

Widget Widget::Hidden() const {
    _node->SetActive(false);
    return *this;
}

Widget Widget::Marker() const {
    _node->tag = MarkerTag;
    const Node* holder = _node->Parent();
    if (holder && holder->GetInParents<ui::Control>(Inactive::Include)) Blocking();
    return *this;
}

Widget Widget::AsButton(std::string name) const {
    _node->GetOrAdd<ui::Button>();
    ButtonEffects& effects = _node->GetOrAdd<ButtonEffects>();
    effects.includeScale = false;
    effects.includeHaptic = effects.requireButtonInteractable = true;
    const ui::RectTransform& rect = ui::RectOf(*_node);
    // Measured now, so the size has to be set before this call. An 80 by 80 icon falls short by 30
    // each way, and the invisible "reach" extends it by 15 on every side to 110 by 110.
    const Vec2 shortfall = glm::max(Vec2(SmallestTapTarget) - rect.Size(), 0.0f);
    if (shortfall != Vec2() && rect.AnchorMin() == rect.AnchorMax() && !_node->Get<ui::LayoutGroup>()) {
        Group(*_node, "reach").Fill({-shortfall.x / 2, -shortfall.y / 2}).Blocking();
    }
    return Named(std::move(name)).Blocking();
}

Widget Widget::GreyWhenLocked() const {
    operator Ref<ui::Control>()->greyWhenLocked = true;
    return *this;
}

Widget Widget::Blocking(bool blocks) const {
    // A node that draws nothing, such as a bare group, gets a plain Graphic here so that it has
    // something to take taps with.
    _node->GetOrAdd<ui::Graphic>().takesInput = blocks;
    return *this;
}

Widget Widget::OnClick(Owner owner, Action action) const {
    operator Ref<ui::Button>()->onLayoutClick.Subscribe(owner, std::move(action));
    return *this;
}

Widget Widget::operator[](std::string_view part) const {
    Node* found = FindNamed(*_node, part);
    if (!found) throw std::logic_error(fmt::format("{} has no part \"{}\"", _node->Path(), part));
    return Widget(*found);
}

Component& Widget::Find(Test test, const std::type_info& type) const {
    // The node's own component wins, whatever lies below. Only then are the descendants searched,
    // hidden ones included, and exactly one must match: with two labels under a button, asking for
    // its text throws instead of picking one.
    for (Component* own : _node->Components()) {
        if (test(own)) return *own;
    }
    std::vector<Ref<Component>> below = _node->GetAllInChildren<Component>(Inactive::Include);
    std::erase_if(below, [&](const Ref<Component>& part) { return !test(part.Get()); });
    if (below.size() == 1) return *below.front();
    throw std::logic_error(fmt::format("{} has {} parts of type {}; name the one that is meant, as widget[\"part\"]",
                                       _node->Path(), below.size(), type.name()));
}

Ref<ui::CanvasGroup> Widget::OwnGroup() const {
    // Added on first use, so unlike Find this does not throw when there is none.
    return _node->GetOrAdd<ui::CanvasGroup>();
}

Ref<ui::ScrollView> Widget::EnclosingScrollView() const {
    const Ref<ui::ScrollView> view = _node->GetInParents<ui::ScrollView>(Inactive::Include);
    if (!view) throw std::logic_error(_node->Path() + " is in no scroll view");
    return view;
}

}  // namespace vintral::kit
