// Serving levels, playing on the board, and checking what is on it.

#include "engine/core/Lists.h"
#include "engine/core/Paths.h"
#include "game/foundation/LevelStats.h"
#include "game/foundation/config/BuiltInLists.h"
#include "game/levels/format/LevelFile.h"
#include "playtest/Command.h"
#include "playtest/MenuView.h"
#include "playtest/board/BoardView.h"
#include "playtest/board/LevelSketch.h"

using namespace engine;
using namespace vintral;

namespace playtest {
namespace {

using Words = std::vector<std::string>;

// The rest of the line is either a file's path or the level sketch itself, told apart by its
// ending alone. A `.level` file and a sketch typed in the line both become JSON through
// LevelFromSketch, while a `.json` file is served as it reads.
const Command level("level", [](Playtest& play, Args& args) {
    const int id = args.Int();
    LevelFile file{fmt::format("{}.json", id), args.Rest()};
    // Decided before the read, because LevelFile::Read replaces file.text, and the path's ending
    // is gone by the time the sketch is converted.
    const bool isJson = file.text.ends_with(".json");
    if (isJson || file.text.ends_with(".level")) {
        const auto path = play.Resolve(file.text);
        if (!std::filesystem::exists(path)) Fail("cannot read {}", path.string());
        file = LevelFile::Read(path);
    }
    if (!isJson) file.text = LevelFromSketch(id, file.text);
    // Keyed by level id, so a later `level` command for the same id takes the place of the earlier
    // one.
    LevelFile::Replacements()[id] = file;
});

const Command everyLevel("every-level", [](Playtest& play, Args& args) {
    const std::string source = args.Rest();
    // Each id goes through the `level` command again, so a source of `a.level` runs as `level 1
    // a.level` for id 1, and a sketch is converted anew with each id.
    for (const int id : BuiltInLists::DefaultLevelFunnelList)
        Command::Run(play, fmt::format("level {} {}", id, source));
});

const Command levelTest("level-test",
                        [](Playtest& play, Args& args) { play.options.levelTest = play.Resolve(args.Word()); });
const Command footage("footage", [](Playtest& play, Args&) { play.options.footage = true; });

const Command untilBoard("until board", [](Playtest& play, Args&) { UntilBoard(play); });
const Command settle("settle", [](Playtest& play, Args&) { Settle(play); });
const Command tapCell("tap cell", [](Playtest& play, Args& args) { TapCell(play, args.Int()); });
const Command tapSlot("tap slot", [](Playtest& play, Args& args) { TapSlot(play, args.Int()); });
const Command printBoard("print board", [](Playtest&, Args&) { fmt::print("{}\n", ToJson(BoardView::Read())); });

// The board settles after each tap, so in `play 3 5` the effects of cell 3 come before the tap on
// cell 5.
const Command playCells("play", [](Playtest& play, Args& args) {
    while (!args.AtEnd()) {
        TapCell(play, args.Int());
        Settle(play);
    }
});

/// Something on the board put into words, with an `expect` and an `until` command that compare them.
class Check {
public:
    // Numbered takes an index as the first argument, before the expected words. Board takes none
    // and hands 0 to the describing function.
    enum class Subject { Board, Numbered };
    // Exactly wants the same words in the same order and number. Among wants each expected word to
    // be found somewhere, so a script may name just the words it cares about.
    enum class Match { Exactly, Among };
    using Describe = Words (*)(const BoardView& board, int number);

    // Both commands capture `this`, so a Check must stay at the address where it was made. The
    // ones below are constants of the namespace and never move.
    Check(const std::string& name, Subject subject, Match match, Describe describe)
        : _subject(subject),
          _match(match),
          _describe(describe),
          _expect("expect " + name, [this](Playtest& play, Args& args) { Run(play, args, 0); }),
          _until("until " + name, [this](Playtest& play, Args& args) { Run(play, args, Playtest::DefaultPatience); }) {}

private:
    void Run(Playtest& play, Args& args, double patience) const {
        const int number = _subject == Subject::Numbered ? args.Int() : 0;
        Words expected{args.Word()};
        while (!args.AtEnd()) expected.push_back(args.Word());
        // Kept outside the condition, so that a failure reports what the last look at the board
        // found.
        Words found;
        const auto holds = [&] {
            found = _describe(BoardView::Read(), number);
            // Gives a script a word for nothing: `expect open none` holds when no cell can be
            // tapped. An index outside the board reads the same way.
            if (found.empty()) found = {"none"};
            if (_match == Match::Exactly) return found == expected;
            return std::ranges::all_of(expected, [&](const std::string& word) { return Contains(found, word); });
        };
        if (!play.TryUntil(holds, patience)) Fail("found {}", fmt::format("{}", fmt::join(found, " ")));
    }

    Subject _subject;
    Match _match;
    Describe _describe;
    Command _expect;
    Command _until;
};
using enum Check::Subject;
using enum Check::Match;

// A cell without marks, of color 2 and tappable, reads `plain 2 open`. An empty one ends at
// `empty`, with neither `open` nor `closed`.
const Check cell("cell", Numbered, Among, [](const BoardView& board, int index) {
    if (!HasIndex(board.cells, index)) return Words();
    const BoardView::Cell& cell = board.cells[index];
    Words words = cell.marks;
    if (words.empty()) words.push_back("plain");
    words.push_back(cell.color < 0 ? "empty" : std::to_string(cell.color));
    if (cell.color >= 0) words.push_back(cell.tappable ? "open" : "closed");
    return words;
});

const Check open("open", Board, Exactly, [](const BoardView& board, int) {
    Words indexes;
    for (const BoardView::Cell& cell : board.cells) {
        if (cell.tappable) indexes.push_back(std::to_string(cell.index));
    }
    return indexes;
});

// An empty slot keeps its place as a dot, so colors 3, none and 1 read `3 . 1`.
const Check slots("slots", Board, Exactly, [](const BoardView& board, int) {
    Words colors;
    for (const BoardView::Slot& slot : board.slots) colors.push_back(slot.color < 0 ? "." : std::to_string(slot.color));
    return colors;
});

// Color and knots form one word: `expect slot 0 3:2` wants two knots of color 3 in the first slot.
const Check slot("slot", Numbered, Exactly, [](const BoardView& board, int index) {
    if (!HasIndex(board.slots, index)) return Words();
    const BoardView::Slot& slot = board.slots[index];
    return Words{slot.color < 0 ? "empty" : fmt::format("{}:{}", slot.color, slot.knots)};
});

// One word for each run, in the fabric's order, such as `2:3 1:4`. A fabric without runs and an
// index past the last fabric both read `none`.
const Check fabric("fabric", Numbered, Exactly, [](const BoardView& board, int index) {
    Words runs;
    if (!HasIndex(board.fabrics, index)) return runs;
    for (const BoardView::Run& run : board.fabrics[index]) runs.push_back(fmt::format("{}:{}", run.color, run.knots));
    return runs;
});

const Check fabrics("fabrics", Board, Exactly,
                    [](const BoardView& board, int) { return Words{std::to_string(board.fabrics.size())}; });

// Taken from the level's statistics and not from the board view, which goes unused here.
const Check moves("moves", Board, Exactly,
                  [](const BoardView&, int) { return Words{std::to_string(LevelStats::GetInt("move_count"))}; });

}  // namespace
}  // namespace playtest
