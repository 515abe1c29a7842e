/*
 * Reads the board into plain values and taps its cells and slots. BoardView::Read copies the grid,
 * the slot row and the fabrics out of their managers, and Settle compares such copies, together
 * with positions, until the board has stayed idle and unchanged for a while. TapCell and TapSlot
 * turn an index into a node, aim at it through the camera, and check the UI and the board's own
 * pick before the tap is sent. Without a GridManager, Read gives an empty view and nothing counts
 * as busy.
 */
#include "playtest/board/BoardView.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "game/ads/AdvertCard.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/grid/BoardTags.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/grid/GridModel.h"
#include "game/board/grid/TouchManager.h"
#include "game/board/ropes/KnotRopeManager.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotManager.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/cloth/ClothParent.h"
#include "game/mechanics/locks/KeyModel.h"
#include "game/menus/UserInterface.h"

using namespace vintral;

namespace playtest {
namespace {

/// Longer than any pause between two steps of one reaction.
constexpr double QuietSeconds = 0.6;
// The time between two looks of Settle. The first look only sets what to compare with, so six
// equal ones after it make up the 0.6 s.
constexpr double LookSeconds = 0.1;
/// The lid of a closed bobbin, which shows above an open one in front of it.
constexpr Vec3 AimAboveCell{0, 0.4f, 0};

BoardView::Cell ReadCell(GridCell& cell, int index) {
    // A bobbin that is not shown is read as none: the color is NoColor and the marks that ask the
    // bobbin stay off.
    const Ref<BobbinParent> bobbin = cell.HasShownBobbin() ? cell.bobbinParent : nullptr;
    const bool isWall = !cell.gridModel->node.ActiveSelf();
    // All conditions are worked out while the table is built, so those that ask the bobbin test it
    // for null first. A wall is not marked as locked as well.
    const std::pair<const char*, bool> marks[] = {
        {"wall", isWall},
        {"hidden", bobbin && bobbin->GetBobbinModel()->GetIsQuestion()},
        {"ice", bobbin && bobbin->GetIsIceBobbin()},
        {"locked", !isWall && (cell.GetIsLocked() || (bobbin && bobbin->GetIsLocked()))},
        {"blocked", cell.GetBlockerCount() > 0},
        {"stuck", cell.GetIsStuck()},
        {"chained", cell.GetIsMainChain()},
        {"key", bobbin && bobbin->GetIsKeyCell()},
        {"boxed", cell.GetIsBrokenBox() || cell.GetIsWickerBox()},
        {"bagged", cell.IsZipperBagClosed()},
    };
    BoardView::Cell view{.index = index, .color = bobbin ? bobbin->GetBobbinId() : NoColor};
    // Speaks for this cell alone. Whether the board takes presses at all is for BoardTakesTaps,
    // and whether something is in the way is for TapOn.
    view.tappable = bobbin && cell.isAvailable && !TouchManager::IsHeldFast(cell) && !cell.GetIsBrokenBox() &&
                    !cell.IsZipperBagClosed();
    for (const auto& [name, holds] : marks) {
        if (holds) view.marks.push_back(name);
    }
    return view;
}

BoardView::Slot ReadSlot(const Slot& slot) {
    BoardView::Slot view{.revive = slot.GetIsReviveSlot()};
    // An empty slot keeps the view's default color and knots.
    if (const Ref<BobbinParent> bobbin = slot.GetBobbinParent()) {
        view.color = bobbin->GetBobbinId();
        view.knots = bobbin->GetBobbinModel()->GetCurrentOpenRopeValue();
    }
    return view;
}

std::vector<BoardView::Run> ReadFabric(const KnotHandler& fabric) {
    std::vector<BoardView::Run> runs;
    for (const Ref<Knot>& knot : fabric.GetKnots()) {
        // Folds neighbours of one color into a run and keeps the order: colors 3, 3, 5, 3 give
        // runs of 2, 1 and 1 knots.
        if (runs.empty() || runs.back().color != knot->GetKnotId()) runs.push_back({knot->GetKnotId(), 0});
        ++runs.back().knots;
    }
    return runs;
}

bool IsAnyLockOpening() {
    // Searching the scene is slow, and a level has all of these by the time that it takes taps.
    static Ref<GridManager> searched;
    static std::vector<Ref<KeyModel>> keys;
    static std::vector<Ref<ClothParent>> cloths;
    // Searches again only when `searched` tests empty and the board takes taps. Inactive keys are
    // included, so one that is switched off now is still watched when it flies later.
    if (!searched && BoardTakesTaps()) {
        searched = GridManager::Instance();
        keys = Scenes::FindAll<KeyModel>(Inactive::Include);
        cloths = searched->node.GetAllInChildren<ClothParent>();
    }
    // The key's moving flag is not enough by itself; a tween has to be running on its node too.
    const auto isFlying = [](const auto& key) { return key && key->GetIsMoving() && tween::IsTweening(key->node); };
    const auto isRising = [](const auto& cloth) { return cloth && tween::IsTweening(cloth->node); };
    return std::ranges::any_of(keys, isFlying) || std::ranges::any_of(cloths, isRising);
}

bool IsBusy() {
    // The other managers are used without a null test below, so they have to exist whenever the
    // GridManager does.
    if (!GridManager::Instance()) return false;
    const SlotManager& row = *SlotManager::Instance();
    // These calls may be waiting on a board where nothing moves, so a pending one counts as busy.
    const auto checks = {&SlotManager::FailedInvokeControl, &SlotManager::IceFailureTime,
                         &SlotManager::InvalidBobbinCheckForFailureControlAgain};
    const LevelMechanicManager& mechanics = *LevelMechanicManager::Instance();
    if (mechanics.GetIsMovingLoopMechanic() || mechanics.GetActiveMergedHalfBobbinCount() > 0) return true;
    if (mechanics.GetNumberOfMovingKeys() > 0 || IsAnyLockOpening()) return true;
    return KnotRopeManager::Instance()->GetActiveKnotRopeCount() > 0 || row.GetIsFailureEffectStarted() ||
           std::ranges::any_of(checks, [&](auto check) { return row.IsCallPending(check); });
}

/// Differs between two moments when anything that the rules care about has changed or moved.
struct Fingerprint {
    // The view is read by its member initializer before this body runs; the body adds the
    // positions that the view lacks.
    Fingerprint() {
        const Ref<GridManager> board = GridManager::Instance();
        if (!board) return;
        for (const Ref<GridCell>& cell : board->GetAllGridCells()) {
            AddPlace(cell->bobbinParent);
            AddPlace(cell->GetConveyorBobbinParent());
            places.push_back(cell->node.Position().y);
        }
        for (const Ref<Slot>& slot : SlotManager::Instance()->GetSlots()) AddPlace(slot->GetBobbinParent());
    }
    void AddPlace(const Ref<BobbinParent>& bobbin) {
        // An absent bobbin adds nothing, so one that leaves shortens the list, which also counts
        // as a change.
        if (bobbin) places.insert(places.end(), {bobbin->node.Position().x, bobbin->node.Position().z});
    }
    // Floats are compared exactly, so the slightest movement makes two fingerprints differ.
    bool operator==(const Fingerprint&) const = default;

    BoardView view = BoardView::Read();
    std::vector<float> places;
};

const Node& CellNode(int index) {
    const Ref<GridManager> board = GridManager::Instance();
    // Gives the script a readable failure, also with no level up, where indexing would go out of
    // range.
    if (!board || !HasIndex(board->GetAllGridCells(), index)) Fail("there is no cell {}", index);
    return board->GetAllGridCells()[index]->node;
}

const Node& SlotNode(int index) {
    const Ref<SlotManager> row = SlotManager::Instance();
    if (!row || !HasIndex(row->GetSlots(), index)) Fail("there is no slot {}", index);
    return row->GetSlots()[index]->node;
}

Vec2 AimAt(const Node& target) {
    // The lift is added in world space, before the projection, so its size in pixels follows the
    // camera.
    return Camera::Main()->WorldToScreen(target.Position() + AimAboveCell);
}

void TapOn(Playtest& play, const Node& target, const std::string& label) {
    const Vec2 point = AimAt(target);
    if (!Rect{{}, Screen::Size()}.Contains(point)) Fail("{} is off the screen", label);
    // The UI hears a press first: whatever there takes input would take this one, unless a hole lets it through.
    if (const Ref<ui::Graphic> cover = ui::GraphicAt(Vec2(ui::ScreenToCanvas(point)))) {
        Fail("{} is covered by {}", label, cover->node.Path());
    }
    const Ref<Node> hit = TouchManager::Pick(point);
    // Only a bobbin within a cell can stand in the way; any other hit, or none, leaves this null
    // and the tap goes ahead. For a slot a bobbin of any cell is in the way, since no cell's node
    // is the slot's.
    const Ref<GridCell> hitCell = hit && hit->tag == tags::Bobbin ? hit->GetInParents<GridCell>() : nullptr;
    if (hitCell && &hitCell->node != &target) Fail("{} is behind the bobbin of {}", label, hitCell->node.name);
    play.Tap(point);
}

}  // namespace

BoardView BoardView::Read() {
    BoardView view;
    const Ref<GridManager> board = GridManager::Instance();
    if (!board) return view;
    for (const Ref<GridCell>& cell : board->GetAllGridCells()) view.cells.push_back(ReadCell(*cell, Count(view.cells)));
    for (const auto& slot : SlotManager::Instance()->GetSlots()) view.slots.push_back(ReadSlot(*slot));
    for (const auto& fabric : KnotManager::Instance()->GetKnotHandlers()) {
        // The count before the push is the index that this fabric is about to get, so this has to
        // come before the next line.
        if (fabric->GetFirstKnotsParentIsLocked()) view.lockedFabrics.push_back(Count(view.fabrics));
        view.fabrics.push_back(ReadFabric(*fabric));
    }
    return view;
}

bool BoardTakesTaps() {
    // The board is tested first, so the TouchManager is not touched outside a level.
    return GridManager::Instance() && TouchManager::Instance()->TakesPresses() && !AdvertCard::IsShowing() &&
           !UserInterface::IsLeavingLevel();
}

void Settle(Playtest& play) {
    std::optional<Fingerprint> last;
    double quiet = 0;
    for (double waited = 0; quiet < QuietSeconds; waited += LookSeconds) {
        if (waited > Playtest::DefaultPatience) Fail("the board has not settled in {} s", Playtest::DefaultPatience);
        play.Wait(LookSeconds);
        // A busy board yields no fingerprint, which sets the quiet time back to zero. Two empty
        // ones would compare equal, hence the test of `now` itself in the next line.
        std::optional<Fingerprint> now = IsBusy() ? std::nullopt : std::optional(Fingerprint());
        quiet = now && now == last ? quiet + LookSeconds : 0;
        last = std::move(now);
    }
}

// Gives the aim point without TapOn's checks, so it may be covered or off the screen.
Vec2 CellPixel(int index) {
    return AimAt(CellNode(index));
}

Vec2 SlotPixel(int index) {
    return AimAt(SlotNode(index));
}

void TapCell(Playtest& play, int index) {
    TapOn(play, CellNode(index), fmt::format("cell {}", index));
}

// Goes through the same checks as a cell, with its own label for the failure.
void TapSlot(Playtest& play, int index) {
    TapOn(play, SlotNode(index), fmt::format("slot {}", index));
}

}  // namespace playtest
