#pragma once

#include "engine/ui/RectTransform.h"

namespace engine::ui {

/// What a child asks of the layout above it, in place of its own size.
class LayoutElement final : public Component {
public:
    static constexpr bool Copyable = true;

    /// The layout leaves it where it is and gives it no room.
    bool ignoreLayout = false;
    Vec2 minSize;
    /// Negative on an axis where its own size holds.
    Vec2 preferredSize{-1, -1};
    /// Its share of the room left over along a row or column. Give it a preferred size along the flow too.
    float flexible = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Places a node's children and can size the node to hold them. Inactive, doomed and exempt children take no room.
/// It acts in the step's layout pass, and only when its children or a size have changed; call RebuildLayout after
/// changing a setting. Disabling it leaves the children in place.
class LayoutGroup : public Component {
public:
    Insets padding;
    /// Where the children gather in room that they do not fill.
    Vec2 alignment = Center;
    bool fitWidth = false;
    bool fitHeight = false;

    /// The size that holds the children, with the padding.
    Vec2 PreferredSize() const { return Measure(Items()) + padding.Total(); }
    bool IsStale() const { return _stale || _arrangedChildren != ChildrenFingerprint(); }

    /// For the host: the layout pass.
    static void ArrangeStale();

protected:
    struct Item {
        RectTransform* rect;
        Vec2 size;
        float flexible;
    };

    LayoutGroup();
    virtual Vec2 Measure(const std::vector<Item>& items) const = 0;
    virtual void Place(const std::vector<Item>& items, Rect room) const = 0;
    /// The lower left corner of something of `size`, aligned in `room`.
    Vec2 Align(Vec2 size, Rect room) const { return room.min + (room.Size() - size) * alignment; }
    static void Put(RectTransform& rect, Vec2 corner, Vec2 size);

private:
    friend void RebuildLayout(NodeArg);
    friend void MarkLayoutStale(Node&);

    void OnEnable() override;
    void OnDisable() override;
    std::vector<Item> Items() const;
    size_t ChildrenFingerprint() const;
    void Arrange();

    size_t _arrangedChildren = 0;
    bool _stale = true;
};

enum class Flow { Row, Column };

/// Children side by side from the left, or one under another from the top.
class StackLayout final : public LayoutGroup {
public:
    static constexpr bool Copyable = true;

    explicit StackLayout(Flow flow, float spacing = 0) : flow(flow), spacing(spacing) {}

    Flow flow;
    float spacing;
    /// Children get the whole height of a row, or the whole width of a column.
    bool stretchAcross = false;

private:
    Vec2 Measure(const std::vector<Item>& items) const override;
    void Place(const std::vector<Item>& items, Rect room) const override;
};

/// Children in cells of one size, row by row from the top. A short last row follows the alignment.
class GridLayout final : public LayoutGroup {
public:
    static constexpr bool Copyable = true;

    GridLayout(int columns, Vec2 cellSize, Vec2 spacing = {})
        : columns(columns), cellSize(cellSize), spacing(spacing) {}

    int columns;
    Vec2 cellSize;
    Vec2 spacing;

private:
    Vec2 Measure(const std::vector<Item>& items) const override;
    void Place(const std::vector<Item>& items, Rect room) const override;
};

/// Sizes a node to what its own graphic prefers, such as a text's width.
class ContentFitter final : public LayoutGroup {
public:
    static constexpr bool Copyable = true;

    Vec2 maxSize{1e6f};

private:
    Vec2 Measure(const std::vector<Item>& items) const override;
    void Place(const std::vector<Item>&, Rect) const override {}
};

/// Runs every enabled layout at and below the node now, active or not.
void RebuildLayout(NodeArg target);
/// The node's size or wish has changed: its own layout and its parent's must run again.
void MarkLayoutStale(Node& node);

}  // namespace engine::ui
