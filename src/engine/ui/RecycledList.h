#pragma once

#include <functional>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine::ui {

/// A long column in a ScrollView that keeps nodes only for the rows in sight, and hands the rows that leave it to the
/// ones that come in. Rows of several templates may mix, each with its own height. Put it on the view's node; it owns
/// the view's content, which must have no layout.
class RecycledList final : public Component {
public:
    struct Template {
        float height = 0;
        /// Fills a new row's node, which is as wide as the content and `height` tall, with its pivot at its top.
        std::function<void(Node& row)> build;
    };

    /// Which template a row takes; all take the first when not set.
    std::function<int(int index)> templateOf;
    /// Shows a row's data on a node of its template, new or recycled.
    std::function<void(Node& row, int index)> bind;
    std::vector<Template> templates;
    float spacing = 0;
    /// Rows built beyond each end of the view, so that a quick fling meets no gap.
    float margin = 200;

    int Count() const { return int(_tops.size()); }
    /// Lays the rows out again, and binds the ones in sight afresh.
    void SetCount(int count);
    /// Binds the rows in sight again, for data that has changed.
    void Refresh();

    /// From the top of the content to the top of the row.
    float RowPosition(int index) const;
    float RowHeight(int index) const;
    /// The row that covers that distance from the top of the content, clamped to the rows there are; -1 for none.
    int RowAt(float position) const;
    /// The node that shows the row now, if it is in sight.
    Ref<Node> ShownRow(int index) const;
    int ShownCount() const { return int(_shown.size()); }

    /// Brings the row's top to the top of the view, or as near as the ends allow: at once, or eased over real time.
    void JumpTo(int index);
    void ScrollTo(int index, float seconds);
    /// Tweened, held, coasting or springing back.
    bool IsMoving() const;

private:
    struct Shown {
        int index;
        int kind;
        Ref<Node> row;
    };

    ScrollView& View() const;
    void OnUpdate() override;
    void OnLateUpdate() override;
    int KindOf(int index) const;
    float Target(int index) const;
    void Show(bool rebind);
    Ref<Node> Take(int kind);

    mutable Ref<ScrollView> _view;
    std::vector<float> _tops;
    std::vector<Shown> _shown;
    std::vector<std::vector<Ref<Node>>> _spare;
    float _tweenFrom = 0;
    float _tweenTo = 0;
    float _tweenSeconds = 0;
    float _tweenTime = -1;
};

}  // namespace engine::ui
