// Hasty play with plenty of boosters, for finding a use of one that spoils a level.

#include "engine/core/Random.h"
#include "game/boosters/BoosterManager.h"
#include "game/levels/outcome/CompletedManager.h"
#include "playtest/Command.h"
#include "playtest/Sight.h"
#include "playtest/board/BoardView.h"

using namespace engine;
using namespace vintral;

namespace playtest {
namespace {

/// With boosters at hand, a sound level never goes this long without losing a knot.
constexpr double StalledAfterSeconds = 120;
/// The last places are filled only when boosters have not helped for a while, or levels would be lost fairly.
constexpr int SparePlaces = 2;
// Seconds without a change in the knots after which Act may fill the last places too.
constexpr double CautionSeconds = 10;
constexpr int NoBobbin = -1;

// Sums the knots of every run in every fabric. A board without fabrics gives 0.
int KnotsLeft(const BoardView& board) {
    int knots = 0;
    for (const std::vector<BoardView::Run>& fabric : board.fabrics) {
        for (const BoardView::Run& run : fabric) knots += run.knots;
    }
    return knots;
}

class Improviser {
public:
    Improviser(Playtest& play, int seed) : _play(play), _random(seed) {}

    // Plays one deed a turn, each chosen from a fresh reading of the board, until the level is
    // completed or the stall limit fails the run.
    void Run() {
        const Ref<CompletedManager> outcome = CompletedManager::Instance();
        int knots = 0;
        while (!outcome->GetIsCompleted()) {
            const BoardView board = BoardView::Read();
            // Any change in the count, up or down, restarts the clock. This comes before the check
            // below, so a knot lost during the last pause still saves the run.
            if (std::exchange(knots, KnotsLeft(board)) != KnotsLeft(board)) _stalledFor = 0;
            if (_stalledFor > StalledAfterSeconds) Fail("the level cannot be won from {}", ToJson(board));
            BoardTakesTaps() ? Act(board) : GetBackToBoard();
            const float pause = OneIn(3) ? _random.Range(0.6f, 2.0f) : _random.Range(0.03f, 0.5f);
            _play.Wait(pause);
            // Only the pauses asked for are added up, including those spent on getting back to the
            // board.
            _stalledFor += pause;
        }
    }

private:
    bool OneIn(int chances) { return _random.Range(0, chances) == 0; }

    bool Press(std::string_view name) {
        const std::optional<Pressable> button = FindPressable(name);
        if (button) _play.Tap(button->pixel);
        return button.has_value();
    }

    // At most one button a turn, the first found in this order. The next turn looks at the screen
    // again.
    void GetBackToBoard() {
        for (const char* name : {"keepPlayingButton", "optionFirstParent/btn", "exitButton"}) {
            if (Press(name)) return;
        }
    }

    void Act(const BoardView& board) {
        // At least three places must be empty: with seven places, four taken leave 3 > 2 and a tap
        // is allowed, while five taken leave 2 and it must wait for the stall.
        const bool hasRoom = std::ranges::count(board.slots, NoBobbin, &BoardView::Slot::color) > SparePlaces;
        const bool mayTap = hasRoom || _stalledFor > CautionSeconds;
        // While the panel is open, four turns in five tap a bobbin on the board or one in a slot.
        // The fifth goes on to the choices below, so a booster that finds no use cannot hold the
        // run up.
        if (BoosterManager::Instance()->GetInfoPanelIsOpen() && !OneIn(5)) {
            return mayTap && OneIn(2) ? TapBobbin(board) : TapWaitingBobbin(board);
        }
        // With room, two turns in three tap a bobbin. Without it, every turn that gets here tries
        // a button instead.
        if (mayTap && !OneIn(3)) return TapBobbin(board);
        constexpr const char* Boosters[] = {"ScissorsBooster/boosterButton", "BobbinsUpBooster/boosterButton",
                                            "ShuffleBooster/boosterButton", "optionFirstParent/btn"};
        Press(Boosters[_random.Range(0, static_cast<int>(std::size(Boosters)))]);
    }

    void TapBobbin(const BoardView& board) {
        std::vector<int> open;
        for (const BoardView::Cell& cell : board.cells) {
            if (cell.tappable) open.push_back(cell.index);
        }
        // With nothing open the turn passes without a tap, and the stall goes on growing.
        if (!open.empty()) _play.Tap(CellPixel(_random.Pick(open)));
    }

    void TapWaitingBobbin(const BoardView& board) {
        std::vector<int> taken;
        for (int slot = 0; slot < Count(board.slots); ++slot) {
            if (board.slots[slot].color != NoBobbin) taken.push_back(slot);
        }
        if (!taken.empty()) _play.Tap(SlotPixel(_random.Pick(taken)));
    }

    Playtest& _play;
    RandomGenerator _random;
    double _stalledFor = 0;
};

const Command improvise("improvise", [](Playtest& play, Args& args) {
    play.App();
    Improviser(play, args.Int()).Run();
});

}  // namespace
}  // namespace playtest
