/*
 * Makes a level either from a hand-made sketch or by searching for one whose measured wins come
 * near the recipe's. The search lays a board, rehearses a plan of moves on it, weaves fabrics to
 * that plan, and then inspects, proves and measures the result. One random generator runs through
 * all these steps, so adding, dropping or reordering a draw changes what later steps make. A
 * playtest::Failure ends the current board in a search, but leaves Make when the level is made by
 * hand.
 */
#include "levels/Maker.h"

#include "engine/core/Strings.h"
#include "levels/Campaign.h"
#include "levels/fabric/FabricPlanner.h"
#include "levels/fabric/Trimming.h"
#include "levels/play/Rehearsal.h"
#include "levels/play/Trials.h"
#include "levels/review/Inspection.h"
#include "levels/review/Review.h"
#include "playtest/board/LevelSketch.h"

using namespace engine;
using playtest::Fail;

namespace levels {
namespace {

constexpr int MostBoards = 40;
constexpr int FabricsPerBoard = 3;
/// In per cent. Twenty plays cannot tell levels apart more finely.
constexpr int Tolerance = 10;
/// The tolerance is granted once more after each this many gradings.
constexpr int GradingsPerTolerance = 6;
/// How much of its last miss the next aim makes up for.
constexpr double Correction = 0.7;

// Unlike in Search, the solution is found by play on the finished level, as no plan exists for it.
// CheckGrade gets the grade as measured; there is no second attempt to come closer.
MadeLevel MakeByHand(const Recipe& recipe) {
    const Level level{recipe.id, playtest::LevelFromSketch(recipe.id, recipe.sketch)};
    Inspect(level);
    const std::optional<Solution> solution = FindNaiveSolution(level);
    if (!solution) Fail("the naive player never wins it");
    Prove(level, *solution);
    const Grade grade = Measure(level);
    CheckGrade(level.id, grade);
    CheckNewObstacle(level);
    return {level, *solution, grade.wins};
}

Solution SolutionOf(const Plan& plan) {
    Solution solution;
    for (const Plan::Move& move : plan.moves) solution += fmt::format("{}\n", move.cell);
    return solution;
}

/// Tries boards, and fabrics for each, until the real game finds one as hard as the recipe wants.
class Search {
public:
    // Level 12 with seed 3 starts from 12003. Seeds below 1000 keep the levels' starting numbers
    // apart.
    Search(const Recipe& recipe, bool isVerbose)
        : _recipe(recipe), _random(recipe.id * 1000 + recipe.seed), _isVerbose(isVerbose) {}

    // When no level comes within the tolerance, the nearest one found is still returned. It fails
    // only if no attempt passed every check in Try.
    MadeLevel Run() {
        for (int board = 0; board < MostBoards && !IsDone(); ++board) {
            try {
                TryBoard();
            } catch (const playtest::Failure& failure) {
                Note(failure.message);
            }
        }
        if (!_best) Fail("none of {} boards was sound", MostBoards);
        return *_best;
    }

private:
    void TryBoard() {
        const std::optional<Draft> draft = Draft::Lay(_recipe, _random);
        if (!draft) Fail("the obstacles do not fit");
        const std::optional<Plan> plan = Rehearse(_recipe, *draft, _random);
        if (!plan) Fail("the rehearsal met a dead end");

        FabricPlanner planner(_recipe, *plan, _random);
        double aim = _recipe.wins;
        // The plan stays the same for all rounds of a board; only the aim and the fabrics change.
        for (int round = 0; round < FabricsPerBoard && !IsDone(); ++round) {
            if (!planner.AimAt(aim / 100)) Fail("the plan needs more slots");
            const std::optional<std::string> text = Trimming::Finish(_recipe, *draft, *plan, planner.Result(), _random);
            if (!text) Fail("the fabrics' obstacles do not fit");
            const int wins = Try({_recipe.id, *text}, SolutionOf(*plan));
            Note(fmt::format("aimed at {:.0f} %, measured {} %", aim, wins));
            // If the recipe wants 50 and an aim of 50 measured 30, the next aim is 50 + 0.7 * 20 =
            // 64. The clamp keeps the share passed to AimAt between 0 and 1.
            aim = std::clamp(aim + Correction * (_recipe.wins - wins), 0.0, 100.0);
        }
    }

    int Try(const Level& level, const Solution& solution) {
        Inspect(level);
        Prove(level, solution);
        const Grade grade = Measure(level);
        // Counted before the stall test, so that a stalled grading also brings the next widening
        // of the tolerance nearer.
        ++_gradings;
        if (grade.stall) Fail("the game misses the dead end after {}", ReplaceAll(*grade.stall, "\n", " "));
        // Matters comes last, so it runs only for a level that would become the best. On an equal
        // miss the earlier level stays.
        if (TierOf(level.id).eachLevel.Holds(grade.wins) && (!_best || Miss(grade.wins) < Miss(_best->wins)) &&
            Matters(level)) {
            _best = {level, solution, grade.wins};
        }
        return grade.wins;
    }

    // Catching the failure here lets the board go on to its next round; uncaught, it would end the
    // board in Run.
    bool Matters(const Level& level) const {
        try {
            CheckNewObstacle(level);
            return true;
        } catch (const playtest::Failure& failure) {
            Note(failure.message);
            return false;
        }
    }

    int Miss(int wins) const { return std::abs(wins - _recipe.wins); }
    // The division is whole: up to 5 gradings allow a miss of 10, 6 to 11 allow 20. A best level
    // that was too far off can thus become good enough later without changing.
    bool IsDone() const { return _best && Miss(_best->wins) <= Tolerance * (1 + _gradings / GradingsPerTolerance); }

    void Note(std::string_view text) const {
        if (_isVerbose) fmt::print("{}\n", text);
    }

    // Held by reference, so the recipe must outlive the search.
    const Recipe& _recipe;
    RandomGenerator _random;
    bool _isVerbose;
    std::optional<MadeLevel> _best;
    int _gradings = 0;
};

}  // namespace

MadeLevel Make(const Recipe& recipe, bool isVerbose) {
    return recipe.sketch.empty() ? Search(recipe, isVerbose).Run() : MakeByHand(recipe);
}

}  // namespace levels
