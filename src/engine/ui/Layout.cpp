/*
 * Sizes nodes and places their children. ArrangeStale looks for stale groups among the enabled
 * ones and runs Arrange on each, which gathers the children as items, lets the subclass measure
 * them to fit the node, then lets it place them. Resizing can make other groups stale, so passes
 * repeat until none is left or the limit is reached. RebuildLayout does the same at once for one
 * subtree.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Lists.h"
#include "engine/core/Static.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {

/// One pass can change sizes that other groups depend on. This many settle any nesting in use.
constexpr int MostPasses = 8;

Static<std::vector<Ref<LayoutGroup>>> runningGroups;

// Asks for the child's own switch, not its parents', so that RebuildLayout can arrange a tree that
// is inactive as a whole.
bool TakesRoom(const Node& child) {
    return child.ActiveSelf() && !child.IsDoomed();
}

int AxisOf(Flow flow) {
    return flow == Flow::Row ? 0 : 1;
}

}  // namespace

void LayoutElement::OnEnable() {
    MarkLayoutStale(node);
}

void LayoutElement::OnDisable() {
    MarkLayoutStale(node);
}

LayoutGroup::LayoutGroup() {
    RectOf(node);
}

void LayoutGroup::OnEnable() {
    _stale = true;
    runningGroups->push_back(this);
}

void LayoutGroup::OnDisable() {
    std::erase_if(*runningGroups, [this](const Ref<LayoutGroup>& group) { return !group || group.Get() == this; });
}

std::vector<LayoutGroup::Item> LayoutGroup::Items() const {
    std::vector<Item> items;
    for (const Node* child : node.Children()) {
        RectTransform* rect = TakesRoom(*child) ? RectTransform::On(*child) : nullptr;
        if (!rect) continue;
        Item item{rect, rect->Size(), 0};
        if (const Ref<LayoutElement> element = child->Get<LayoutElement>(); element && element->IsEnabled()) {
            if (element->ignoreLayout) continue;
            for (const int axis : {0, 1}) {
                // The minimum is applied after the wish: an own size of 120 by 30, a wish of -1 by
                // 40 and a minimum of 150 by 0 give 150 by 40.
                if (element->preferredSize[axis] >= 0) item.size[axis] = element->preferredSize[axis];
            }
            item.size = glm::max(item.size, element->minSize);
            item.flexible = element->flexible;
        }
        items.push_back(item);
    }
    return items;
}

// Mixes the ids in order, so that adding, removing, hiding or reordering children shows in the
// result and IsStale notices without being told.
size_t LayoutGroup::ChildrenFingerprint() const {
    size_t print = 0;
    for (const Node* child : node.Children()) {
        if (TakesRoom(*child)) print = (print ^ child->Life().Id()) * 0x9e3779b97f4a7c15 + (print >> 29);
    }
    return print;
}

void LayoutGroup::Put(RectTransform& rect, Vec2 corner, Vec2 size) {
    rect.SetSize(size);
    // The node's position is that of its pivot: corner 10, size 100 and pivot 0.5 give 60.
    rect.node.SetLocalPosition({corner + size * rect.Pivot(), rect.node.LocalPosition().z});
}

void LayoutGroup::Arrange() {
    RectTransform& rect = RectOf(node);
    const std::vector<Item> items = Items();
    if (fitWidth) rect.SetWidth(Measure(items).x + padding.Total().x);
    // Measured again, since a text's height depends on the width just set.
    if (fitHeight) rect.SetHeight(Measure(items).y + padding.Total().y);

    // Placing may resize a child, which marks this group stale again for one more look.
    _stale = false;
    _arrangedChildren = ChildrenFingerprint();
    const Rect whole = rect.LocalRect();
    Place(items, {whole.min + Vec2(padding.left, padding.bottom), whole.max - Vec2(padding.right, padding.top)});
}

void LayoutGroup::ArrangeStale() {
    for (int pass = 0; pass < MostPasses; ++pass) {
        // Gathered first, so that a group enabled or disabled while another is arranged cannot
        // upset the walk over runningGroups.
        std::vector<Ref<LayoutGroup>> stale;
        for (const Ref<LayoutGroup>& group : *runningGroups) {
            if (group && group->IsStale()) stale.push_back(group);
        }
        if (stale.empty()) return;
        // Children are enabled after their parents, so backwards is mostly from the inside out.
        for (auto group = stale.rbegin(); group != stale.rend(); ++group) {
            if (*group) (*group)->Arrange();
        }
    }
}

Vec2 StackLayout::Measure(const std::vector<Item>& items) const {
    const int along = AxisOf(flow);
    const int across = 1 - along;
    Vec2 size;
    for (const Item& item : items) {
        size[along] += item.size[along];
        size[across] = std::max(size[across], item.size[across]);
    }
    size[along] += spacing * float(std::max(Count(items) - 1, 0));
    return size;
}

void StackLayout::Place(const std::vector<Item>& items, Rect room) const {
    const int along = AxisOf(flow);
    const int across = 1 - along;

    Vec2 used = Measure(items);
    float shares = 0;
    for (const Item& item : items) shares += item.flexible;
    // Negative when the children overflow the room, and then the flexible ones shrink. A room of
    // 300 with children of 50 and 100, shares 1 and 2 and no spacing has 150 to spare, so they
    // become 100 and 200.
    const float spare = shares > 0 ? room.Size()[along] - used[along] : 0;
    used[along] += spare;

    float offset = 0;
    for (const Item& item : items) {
        Vec2 size = item.size;
        if (item.flexible > 0) size[along] = std::max(size[along] + spare * item.flexible / shares, 0.0f);
        if (stretchAcross) size[across] = room.Size()[across];

        Vec2 corner = Align(size, room);
        // A column fills downwards while y grows upwards: heights 30 and 20 with spacing 10 use
        // 60, so the first starts 30 above the aligned corner and the second at it.
        corner[along] = Align(used, room)[along] + (flow == Flow::Row ? offset : used.y - offset - size.y);
        Put(*item.rect, corner, size);
        offset += size[along] + spacing;
    }
}

Vec2 GridLayout::Measure(const std::vector<Item>& items) const {
    if (items.empty()) return {};
    const int perRow = std::clamp(columns, 1, Count(items));
    // Rows are rounded up: 7 items in 3 columns need (7 + 2) / 3 = 3 rows. Each cell then brings
    // one spacing, and the last is taken off.
    const Vec2 cells(perRow, (Count(items) + perRow - 1) / perRow);
    return cells * (cellSize + spacing) - spacing;
}

void GridLayout::Place(const std::vector<Item>& items, Rect room) const {
    const int perRow = std::max(columns, 1);
    const Vec2 pitch = cellSize + spacing;
    const Vec2 used = Measure(items);
    const float top = Align(used, room).y + used.y;
    for (int i = 0; i < Count(items); ++i) {
        const int row = i / perRow;
        const int inRow = std::min(perRow, Count(items) - row * perRow);
        // Each row is aligned by its own width: of 7 items in 3 columns, the last stands alone and
        // is placed as a row of one.
        const float left = Align({float(inRow) * pitch.x - spacing.x, 0}, room).x;
        Put(*items[i].rect, {left + float(i % perRow) * pitch.x, top - float(row) * pitch.y - cellSize.y}, cellSize);
    }
}

// Looks at the node's own graphics and not at the items. Place does nothing here, so the children
// stay where they are.
Vec2 ContentFitter::Measure(const std::vector<Item>&) const {
    Vec2 size;
    for (Component* component : node.Components()) {
        if (const auto* graphic = dynamic_cast<Graphic*>(component)) size = glm::max(size, graphic->PreferredSize());
    }
    return glm::min(size, maxSize);
}

void RebuildLayout(NodeArg target) {
    std::vector<Ref<LayoutGroup>> groups = target.node.GetAllInChildren<LayoutGroup>(Inactive::Include);
    std::erase_if(groups, [](const Ref<LayoutGroup>& group) { return !group->IsEnabled(); });
    // Marked by hand, as a changed setting alone does not make a group stale.
    for (const Ref<LayoutGroup>& group : groups) group->_stale = true;

    bool arranged = true;
    for (int pass = 0; arranged && pass < MostPasses; ++pass) {
        arranged = false;
        for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
            if (!*group || !(*group)->_stale) continue;
            (*group)->Arrange();
            arranged = true;
        }
    }
}

void MarkLayoutStale(Node& node) {
    for (const Node* affected : {&node, node.Parent()}) {
        if (!affected) continue;
        for (Component* component : affected->Components()) {
            if (auto* group = dynamic_cast<LayoutGroup*>(component)) group->_stale = true;
        }
    }
}

}  // namespace engine::ui
