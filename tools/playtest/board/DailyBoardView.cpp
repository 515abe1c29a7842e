/*
 * Reads the daily board out of the live scene into plain values, waits for it to come to rest and
 * presses a bobbin as a finger would. Nothing is kept between calls: each function looks the
 * managers up again and copes with those that are absent. A script settles the board, reads it,
 * lets a column be chosen from that snapshot and taps it. The chosen index is a grid column, so it
 * stays good for the tap as long as the grid is the same.
 */
#include "playtest/board/DailyBoardView.h"

#include "engine/core/Lists.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "game/daily/board/bobbins/DailyBobbinParent.h"
#include "game/daily/board/grid/DailyGridCell.h"
#include "game/daily/board/grid/DailyGridManager.h"
#include "game/daily/board/grid/DailyTouchManager.h"
#include "game/daily/board/knots/DailyKnotHandler.h"
#include "game/daily/board/knots/DailyKnotManager.h"
#include "game/daily/board/slots/DailyReviveManager.h"
#include "game/daily/board/slots/DailySlot.h"
#include "game/daily/board/slots/DailySlotManager.h"
#include "game/daily/screens/DailyFailureManager.h"
#include "game/daily/screens/DailyOutOfSpace.h"
#include "game/daily/screens/DailyPuzzleCompleted.h"
#include "game/daily/screens/DailyPuzzlePausePopUp.h"
#include "game/foundation/startup/GameLoading.h"
#include "playtest/Failure.h"

using namespace engine;
using namespace vintral;
using namespace vintral::DailyPuzzleSystem;

namespace playtest {
namespace {

constexpr double QuietSeconds = 0.6;
constexpr double LookSeconds = 0.1;
constexpr Vec3 AimAboveBobbin{0, 0.5f, 0};

// A panel that does not exist counts as closed, so the answer is "playing" even with no daily
// board at all. The order decides when several are open: won goes before failed, and failed before
// out-of-space.
std::string State() {
    const Ref<DailyPuzzleCompleted> completed = DailyPuzzleCompleted::Instance();
    if (completed && completed->IsOpened()) return "won";
    const Ref<DailyFailureManager> failure = DailyFailureManager::Instance();
    if (failure && failure->IsOpened()) return "failed";
    const Ref<DailyOutOfSpace> outOfSpace = DailyOutOfSpace::Instance();
    if (outOfSpace && outOfSpace->IsOpened()) return "out-of-space";
    return "playing";
}

/// Where the bobbins stand and how full they are: what changes while anything still moves.
std::vector<float> Fingerprint() {
    // Two of these lists are compared whole, with exact floats, so any movement between two looks
    // makes them differ. A bobbin or front knot that appears or goes changes the length, which
    // counts as a difference too.
    std::vector<float> places;
    for (const Ref<DailyBobbinParent>& bobbin : Scenes::FindAll<DailyBobbinParent>()) {
        const Vec3 at = bobbin->node.Position();
        places.insert(places.end(), {at.x, at.y, at.z, float(bobbin->CurrentFilledKnots())});
    }
    if (const Ref<DailyKnotManager> knots = DailyKnotManager::Instance()) {
        for (const Ref<DailyKnotHandler>& handler : knots->KnotHandlers()) {
            places.push_back(float(handler->GetActiveKnotCount()));
            for (int sub = 0; sub < handler->SubColumnCount(); ++sub) {
                // The front knot's own z shows a column that is still sliding forward, while the
                // knot count above stays the same.
                if (const Ref<Knot> front = handler->GetFrontKnot(sub)) places.push_back(front->node.LocalPosition().z);
            }
        }
    }
    // The length stands for the state, as the four differ: won 3, failed 6, playing 7,
    // out-of-space 12. It also keeps the list from ever being empty, which SettleDaily needs,
    // since an empty list means busy there.
    places.push_back(float(State().size()));
    return places;
}

// Catches what a fingerprint can miss: things that are due but do not move yet, such as a screen
// that opens after a delay.
bool IsBusy() {
    const Ref<DailyKnotManager> knots = DailyKnotManager::Instance();
    if (knots && knots->HasActiveRopes()) return true;
    const Ref<DailySlotManager> row = Scenes::Find<DailySlotManager>();
    if (row) {
        for (const Ref<DailySlot>& slot : row->GetAllSlots()) {
            // A slot owns its bobbin before the bobbin has arrived, so a filled slot alone does
            // not mean rest.
            if (slot->BobbinParent() && !slot->BobbinParent()->IsSettledInSlot()) return true;
        }
    }
    const Ref<DailyOutOfSpace> outOfSpace = DailyOutOfSpace::Instance();
    const Ref<DailyFailureManager> failure = DailyFailureManager::Instance();
    // These cover the time between the end of play and its screen. The failure effect counts as
    // busy until the failure screen is open, and no longer, so that a board resting behind that
    // screen can settle.
    return (row && row->IsFailureEffectStarted() && !(failure && failure->IsOpened())) ||
           (outOfSpace && outOfSpace->IsCallPending(&DailyOutOfSpace::OpenInvoke)) ||
           (failure && failure->IsCallPending(&DailyFailureManager::OpenInvoke));
}

}  // namespace

DailyBoardView DailyBoardView::Read() {
    DailyBoardView view;
    // Set before the grid is looked for, so the state is filled in even when the lists stay empty.
    view.state = State();
    const Ref<DailyGridManager> grid = Scenes::Find<DailyGridManager>();
    if (!grid) return view;
    for (int x = 0; x < grid->Columns(); ++x) {
        // Added for a column without bobbins too, so that an index into columns is the grid's x,
        // which TapDailyColumn expects.
        Column& column = view.columns.emplace_back();
        // The highest y is the front. With 4 rows the cells are read as y 3, 2, 1, 0; if 3 is
        // free, the bobbin of y 2 becomes colors[0].
        for (int y = grid->Rows() - 1; y >= 0; --y) {
            const Ref<DailyGridCell> cell = grid->GetCell(x, y);
            if (!cell || !cell->IsOccupied()) continue;
            column.colors.push_back(cell->BobbinParent()->ColorId());
            column.capacities.push_back(cell->BobbinParent()->KnotCapacity());
        }
    }
    if (const Ref<DailySlotManager> row = Scenes::Find<DailySlotManager>()) {
        const Ref<DailyReviveManager> revive = DailyReviveManager::Instance();
        for (const Ref<DailySlot>& slot : row->GetAllSlots()) {
            Slot& seen = view.slots.emplace_back();
            seen.revive = revive && revive->IsReviveSlot(slot);
            // Inactive slots are listed as well, so a reader has to check shown before counting an
            // empty one as a place.
            seen.shown = slot->node.IsActive();
            if (const Ref<DailyBobbinParent> bobbin = slot->BobbinParent()) {
                seen.color = bobbin->ColorId();
                seen.knots = bobbin->CurrentFilledKnots();
                seen.capacity = bobbin->KnotCapacity();
            }
        }
    }
    if (const Ref<DailyKnotManager> knots = DailyKnotManager::Instance()) {
        for (const Ref<DailyKnotHandler>& handler : knots->KnotHandlers()) {
            view.knotsLeft += handler->GetActiveKnotCount();
            for (int sub = 0; sub < handler->SubColumnCount(); ++sub) {
                const Ref<Knot> front = handler->GetFrontKnot(sub);
                // A missing or unavailable front still takes an entry, so the positions keep
                // matching the picture's columns from handler to handler.
                view.fronts.push_back(front && front->GetIsAvailable() ? front->GetKnotId() : -1);
            }
        }
    }
    return view;
}

bool DailyBoardTakesTaps() {
    const Ref<DailyTouchManager> touch = DailyTouchManager::Instance();
    // The splash still fading away, or the pause, takes the taps.
    return touch && touch->IsTouchEnabled() && Scenes::Find<DailyGridManager>() && !touch->IsAnyPanelOpen() &&
           !Scenes::Find<GameLoading>() && !Scenes::Find<DailyPuzzlePausePopUp>();
}

void SettleDaily(Playtest& play) {
    std::vector<float> last;
    double quiet = 0;
    for (double waited = 0; quiet < QuietSeconds; waited += LookSeconds) {
        // Checked before each wait, so a board that keeps moving ends the script and not the loop
        // alone.
        if (waited > Playtest::DefaultPatience)
            Fail("the daily board has not settled in {} s", Playtest::DefaultPatience);
        play.Wait(LookSeconds);
        std::vector<float> now = IsBusy() ? std::vector<float>{} : Fingerprint();
        // A busy look gives an empty list and sets quiet back to 0. The first calm look after it
        // has nothing equal to compare with, so it is a baseline, and about six more equal looks
        // of 0.1 s make up the 0.6 s.
        quiet = !now.empty() && now == last ? quiet + LookSeconds : 0;
        last = std::move(now);
    }
}

int ChooseDailyColumn(const DailyBoardView& board) {
    int best = -1;
    // Below any real score, so a column whose colour no front offers still wins over nothing with
    // its 0.
    int bestScore = -1;
    for (int column = 0; column < Count(board.columns); ++column) {
        if (board.columns[column].colors.empty()) continue;
        const int colour = board.columns[column].colors.front();
        const int score = static_cast<int>(std::ranges::count(board.fronts, colour));
        // Strictly greater keeps the leftmost of equals. With fronts 2, 5, 2, -1 and columns led
        // by 5, 2, 2, the scores are 1, 2, 2 and column 1 is chosen.
        if (score > bestScore) {
            best = column;
            bestScore = score;
        }
    }
    return best;
}

void TapDailyColumn(Playtest& play, int column) {
    const Ref<DailyGridManager> grid = Scenes::Find<DailyGridManager>();
    // The lines below use grid and front without another check, so they rely on Fail not
    // returning.
    if (!grid) Fail("there is no daily board");
    const Ref<DailyGridCell> front = grid->GetFrontCell(column);
    if (!front) Fail("column {} has no bobbin", column);
    const Vec2 point = Camera::Main()->WorldToScreen(front->BobbinParent()->node.Position() + AimAboveBobbin);
    if (!Rect{{}, Screen::Size()}.Contains(point)) Fail("the bobbin of column {} is off the screen", column);
    // The UI is asked in canvas units, the board in screen pixels, hence the conversion for this
    // test alone.
    if (const Ref<ui::Graphic> cover = ui::GraphicAt(Vec2(ui::ScreenToCanvas(point)))) {
        Fail("the bobbin of column {} is covered by {}", column, cover->node.Path());
    }
    // Uses the touch manager's own pick, so another bobbin standing before this one is noticed.
    // The hit may be a child node, so its parents are searched for the cell.
    const Ref<Node> hit = DailyTouchManager::Pick(point);
    if (!hit || hit->GetInParents<DailyGridCell>() != front) Fail("a press there does not reach column {}", column);
    play.Tap(point);
}

}  // namespace playtest
