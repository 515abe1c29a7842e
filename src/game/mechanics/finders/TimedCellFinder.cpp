/*
 * Opens a trigger box for a limited time and hands the accepted cells that enter it to the derived
 * class through Record. AddBox must come first, as SetOpen and the window both use the box it
 * stores. OnStart runs the window, and OnEnable runs it again from the start if the node went off
 * part way.
 */
#include "game/mechanics/finders/TimedCellFinder.h"

#include "engine/physics/BoxCollider.h"
#include "game/board/grid/BoardTags.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridModel.h"

namespace vintral {

Ref<GridCell> CellOf(const BoxCollider& collider) {
    return collider.node.tag == tags::GridCell ? collider.node.Get<GridCell>() : nullptr;
}

BoxCollider& AddFinderBox(Node& node, Vec2 cells, Vec3 center) {
    constexpr float Depth = 0.5f;
    return node.Add<BoxCollider>(BoxCollider::Role::Trigger, Vec3(cells.x, Depth, cells.y), center);
}

void TimedCellFinder::AddBox(Vec2 cells, Vec3 center) {
    boxCollider = AddFinderBox(node, cells, center);
    boxCollider->SetEnabled(false);
}

void TimedCellFinder::SetOpen(bool isOpen) {
    // Were the flag left set, OnEnable would run the window once more when the node is next
    // switched on.
    if (!isOpen) _isWindowRunning = false;
    boxCollider->SetEnabled(isOpen);
    node.SetActive(isOpen);
}

bool TimedCellFinder::Accepts(GridCell& cell) const {
    return cell.gridModel->node.ActiveSelf();
}

void TimedCellFinder::OnStart() {
    StartRoutine(RunWindow());
}

/// An underground area hides its cells before their windows are over; those start again when it opens.
void TimedCellFinder::OnEnable() {
    if (_isWindowRunning) StartRoutine(RunWindow());
}

void TimedCellFinder::OnTriggerEnter(BoxCollider& other) {
    const Ref<GridCell> cell = CellOf(other);
    if (cell && Accepts(*cell)) Record(*cell);
}

Routine TimedCellFinder::RunWindow() {
    _isWindowRunning = true;
    if (_window.wait > 0) co_await Seconds(_window.wait);
    boxCollider->SetEnabled(true);
    // The flag stays set here, so an endless window begins again, wait included, at a later
    // enable.
    if (_window.length == Window::Endless) co_return;
    co_await Seconds(_window.length);
    SetOpen(false);
    OnWindowClosed();
}

}  // namespace vintral
