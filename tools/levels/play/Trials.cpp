/*
 * Plays levels from start to end, either by replaying a given solution or by letting a seeded
 * naive player choose. Each play gets a fresh `Sitting`, which has to be gone before the next
 * begins. The seed depends only on the level's id and the play's number, so grading and searching
 * draw from the same random sequences on every run.
 */
#include "levels/play/Trials.h"

#include "engine/core/Lists.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "levels/Campaign.h"

using playtest::BoardView;
using playtest::Fail;

namespace levels {
namespace {

// Has to divide 100, as each win adds 100 / 20 = 5 per cent. It also keeps the seeds of levels
// apart: level 3 uses 60 to 79, level 4 80 to 99.
constexpr int Plays = 20;

Sitting::Outcome PlayNaively(Sitting& sitting, int levelId, int play) {
    engine::RandomGenerator random(levelId * Plays + play);
    return sitting.PlayOut([&](const BoardView& board, const std::vector<int>& open) {
        std::vector<int> served = open;
        std::erase_if(served, [&](int cell) {
            return std::ranges::none_of(board.fabrics, [&](const std::vector<BoardView::Run>& runs) {
                return !runs.empty() && runs.front().color == board.cells[cell].color;
            });
        });
        return random.Pick(served.empty() ? open : served);
    });
}

}  // namespace

void Prove(const Level& level, const Solution& solution) {
    // This temporary is destroyed at the end of its statement, before the second game starts.
    Sitting(level, Sitting::Slots::BasicOnly).Solve(solution);
    if (ExtraSlotsAt(level.id) > 0) Sitting(level, Sitting::Slots::Unlocked).Solve(solution);
}

Grade Measure(const Level& level) {
    Grade grade;
    for (int play = 0; play < Plays; ++play) {
        Sitting sitting(level, Sitting::Slots::Unlocked);
        const Sitting::Outcome outcome = PlayNaively(sitting, level.id, play);
        if (outcome == Sitting::Outcome::Won) grade.wins += 100 / Plays;
        if (outcome == Sitting::Outcome::Stalled) grade.stall = sitting.Moves();
    }
    return grade;
}

void CheckGrade(int id, const Grade& grade) {
    if (grade.stall) Fail("the game misses the dead end after {}", engine::ReplaceAll(*grade.stall, "\n", " "));
    if (!TierOf(id).eachLevel.Holds(grade.wins)) Fail("{} % is too few wins for this level", grade.wins);
}

void ForEachNaiveWin(const Level& level, const std::function<bool(const Solution& win)>& goOn) {
    for (int play = 0; play < Plays; ++play) {
        // Kept outside the block so that the sitting has ended when `goOn` is called, which may
        // then start one of its own.
        std::optional<Solution> win;
        {
            Sitting sitting(level, Sitting::Slots::Unlocked);
            if (PlayNaively(sitting, level.id, play) == Sitting::Outcome::Won) win = sitting.Moves();
        }
        if (win && !goOn(*win)) return;
    }
}

bool Repeats(const Level& level, const Solution& play) {
    struct Refused {};
    std::vector<int> taps;
    for (const std::string& line : engine::Split(play, '\n')) {
        // Drops lines that are no cell, such as the tutorial's script steps, which `PlayOut`
        // carries out by itself.
        if (const std::optional<int> cell = engine::ParseInt(line)) taps.push_back(*cell);
    }
    size_t next = 0;
    Sitting sitting(level, Sitting::Slots::Unlocked);
    try {
        const Sitting::Outcome outcome = sitting.PlayOut(
            [&](const BoardView&, const std::vector<int>& open) {
                // A chooser must return a cell, so throwing is the way out of the play. `next`
                // moves on only after a tap that was taken.
                if (next == taps.size() || !engine::Contains(open, taps[next])) throw Refused{};
                return taps[next];
            },
            [&](int) { ++next; });
        // A win with taps left over does not count.
        return outcome == Sitting::Outcome::Won && next == taps.size();
    } catch (const Refused&) {
        return false;
    }
}

std::optional<Solution> FindNaiveSolution(const Level& level) {
    for (int play = 0; play < Plays; ++play) {
        Sitting sitting(level, Sitting::Slots::BasicOnly);
        if (PlayNaively(sitting, level.id, play) == Sitting::Outcome::Won) return sitting.Moves();
    }
    return std::nullopt;
}

}  // namespace levels
