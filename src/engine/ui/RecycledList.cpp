/*
 * Shows a long column using nodes only for the rows near the view. SetCount turns the template
 * heights into a table of row tops and sizes the content, so the templates must be in place before
 * it. Show searches that table for the first and last row wanted, puts away the nodes of rows that
 * have left and reuses them for rows that come in. It runs in each late update, after OnUpdate has
 * moved the view along any tween that ScrollTo started.
 */
#include "engine/ui/RecycledList.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

ScrollView& RecycledList::View() const {
    // A list filled while its scene is still being built has had no OnCreate yet.
    if (!_view) _view = node.Get<ScrollView>();
    return *_view;
}

int RecycledList::KindOf(int index) const {
    const int kind = templateOf ? templateOf(index) : 0;
    return std::clamp(kind, 0, int(templates.size()) - 1);
}

void RecycledList::SetCount(int count) {
    _tops.clear();
    float top = 0;
    for (int index = 0; index < std::max(count, 0); ++index) {
        _tops.push_back(top);
        top += templates.at(KindOf(index)).height + spacing;
    }
    // The loop adds spacing after the last row too: heights of 100 and 50 with spacing 10 leave
    // top at 170, for a content height of 160.
    const float height = _tops.empty() ? 0 : top - spacing;
    RectOf(View().content).SetAnchors(TopLeft, TopRight).SetPivot(Top).SetSizeDelta({0, height});
    _spare.resize(templates.size());
    Show(true);
}

void RecycledList::Refresh() {
    Show(true);
}

float RecycledList::RowPosition(int index) const {
    return _tops.at(index);
}

float RecycledList::RowHeight(int index) const {
    return templates.at(KindOf(index)).height;
}

int RecycledList::RowAt(float position) const {
    if (_tops.empty()) return -1;
    // Finds the first top beyond the position and steps back one. With tops 0, 110 and 170,
    // position 120 gives row 1. The spacing after a row counts as that row, and a position above
    // the content gives row 0.
    const auto after = std::upper_bound(_tops.begin(), _tops.end(), position);
    return std::max(int(after - _tops.begin()) - 1, 0);
}

Ref<Node> RecycledList::ShownRow(int index) const {
    for (const Shown& shown : _shown) {
        if (shown.index == index) return shown.row;
    }
    return nullptr;
}

float RecycledList::Target(int index) const {
    return _tops.empty() ? 0 : std::clamp(RowPosition(std::clamp(index, 0, Count() - 1)), 0.0f, View().Range());
}

void RecycledList::JumpTo(int index) {
    // A tween left running would pull the view away again in the next OnUpdate.
    _tweenTime = -1;
    View().StopMovement();
    View().SetOffset(Target(index));
    Show(false);
}

void RecycledList::ScrollTo(int index, float seconds) {
    if (seconds <= 0) return JumpTo(index);
    // Any speed left over would make OnUpdate take the view as moving and drop the tween at once.
    View().StopMovement();
    _tweenFrom = View().Offset();
    _tweenTo = Target(index);
    _tweenSeconds = seconds;
    _tweenTime = 0;
}

bool RecycledList::IsMoving() const {
    return _tweenTime >= 0 || View().IsMoving();
}

void RecycledList::OnUpdate() {
    if (_tweenTime < 0) return;
    // A finger on the list takes it over.
    if (View().IsMoving()) {
        _tweenTime = -1;
        return;
    }
    _tweenTime = std::min(_tweenTime + Time::UnscaledDelta(), _tweenSeconds);
    const float done = _tweenTime / _tweenSeconds;
    // Fast at first, then slowing: halfway through the time, 1 - 0.125 = 0.875 of the way is done.
    const float eased = 1 - std::pow(1 - done, 3.0f);
    View().SetOffset(Lerp(_tweenFrom, _tweenTo, eased));
    if (done >= 1) _tweenTime = -1;
}

void RecycledList::OnLateUpdate() {
    Show(false);
}

Ref<Node> RecycledList::Take(int kind) {
    std::vector<Ref<Node>>& spare = _spare.at(kind);
    while (!spare.empty()) {
        const Ref<Node> row = spare.back();
        spare.pop_back();
        if (row) return row;
    }
    Node& row = View().content->node.AddChild("row");
    RectOf(row).SetAnchors(TopLeft, TopRight).SetPivot(Top).SetSizeDelta({0, templates.at(kind).height});
    if (templates.at(kind).build) templates.at(kind).build(row);
    return &row;
}

/// Leaves the rows that are still in sight alone unless told to bind them again.
void RecycledList::Show(bool rebind) {
    if (!View().content) return;
    const float offset = View().Offset();
    const float height = RectOf(node).Size().y;
    const int first = RowAt(offset - margin);
    const int last = RowAt(offset + height + margin);

    std::vector<Shown> kept;
    for (Shown& shown : _shown) {
        // In an empty list first and last are both -1, so no row stays.
        const bool stays = shown.row && shown.index >= first && shown.index <= last && first >= 0 &&
                           shown.index < Count() && shown.kind == KindOf(shown.index);
        if (stays) {
            kept.push_back(shown);
        } else if (shown.row) {
            // Hidden and filed under the template that built it, since its children suit only that
            // kind.
            shown.row->SetActive(false);
            _spare.at(shown.kind).push_back(shown.row);
        }
    }
    // Must come before the loop below, where ShownRow decides from this list which rows still need
    // a node.
    _shown = std::move(kept);
    if (first < 0) return;

    for (int index = first; index <= last; ++index) {
        Ref<Node> row = ShownRow(index);
        const bool isNew = !row;
        if (isNew) {
            const int kind = KindOf(index);
            row = Take(kind);
            _shown.push_back({index, kind, row});
            row->SetActive(true);
            RectOf(row).SetAnchoredY(-RowPosition(index));
        }
        if ((isNew || rebind) && bind) bind(*row, index);
    }
}

}  // namespace engine::ui
