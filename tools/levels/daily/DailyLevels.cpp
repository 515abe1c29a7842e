/*
 * Makes a puzzle record for each day from its picture, and keeps it once it has passed the rule
 * checks and been won in play. The game's own editor lays out the knots and bobbins inside a
 * temporary session, and the finished scene is copied into a record and turned to text. That text
 * goes through CheckRecord and is played in fresh sessions, with 5 slots and with 6. ForEachDay
 * spreads the days over jobs and gathers their failures, both for making levels and for checking
 * stored ones.
 */
#include "levels/daily/DailyLevels.h"

#include <unistd.h>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/host/Folders.h"
#include "engine/json/Record.h"
#include "game/daily/board/bobbins/DailyBobbinParent.h"
#include "game/daily/board/grid/DailyGridCell.h"
#include "game/daily/board/grid/DailyGridManager.h"
#include "game/daily/board/knots/DailyKnotHandler.h"
#include "game/daily/builder/DailyPuzzleLevelEditor.h"
#include "game/daily/levels/DailyPuzzleLevelData.h"
#include "game/daily/levels/DailyPuzzleLevelDatabase.h"
#include "levels/Campaign.h"
#include "playtest/Jobs.h"
#include "playtest/board/DailyBoardView.h"

using namespace engine;
using namespace vintral;
using namespace vintral::DailyPuzzleSystem;
using playtest::Fail;

namespace levels::daily {
namespace {

/// The narrowest screen that the game supports.
constexpr Vec2i ScreenSize{450, 1000};
/// Any leap year, so that 29 February is a day.
constexpr int LeapYear = 2024;
constexpr float CellSpacing = 1.3f;
/// Shuffles tried before a picture is given up.
constexpr int MostSeeds = 40;

// Copies the editor's finished scene, so both Generate and GenerateGrid must have run, and the
// shuffle too if its order is to be in the record.
DailyPuzzleLevelData ReadRecord(const DailyPuzzleLevelEditor& editor) {
    DailyPuzzleLevelData level;
    level.levelId = editor.exportLevelId;
    level.knotSpacing = editor.knotSpacing * editor.ResolutionScale();
    level.knotScale = editor.ResolutionScale();
    level.sourceTextureResolution = std::max(editor.CachedData()->Width, editor.CachedData()->Height);
    level.gridColumnCount = editor.gridColumnCount;
    level.bobbinKnotCapacity = editor.bobbinKnotCapacity;
    level.gridCellSpacing = editor.gridCellSpacing;
    for (const Color& colour : editor.Palette()) level.palette.push_back({colour.r, colour.g, colour.b, colour.a});

    int handlerIndex = 0;
    for (const Ref<DailyKnotHandler>& handler : editor.KnotRoot()->GetAllInChildren<DailyKnotHandler>()) {
        KnotHandlerData& record = level.knotHandlers.emplace_back();
        record.handlerIndex = handlerIndex++;
        for (int sub = 0; sub < handler->SubColumnCount(); ++sub) {
            SubColumnData& column = record.subColumns.emplace_back();
            column.subColumnIndex = sub;
            // Knots are stored in the order of their depth index, and CheckRecord later demands
            // that posZ rises strictly along that list.
            for (int depth = 0; depth < handler->GetSubColumnCount(sub); ++depth) {
                const Ref<Knot> knot = handler->GetKnotAt(sub, depth);
                const Vec3 at = knot->node.LocalPosition();
                column.knots.push_back({knot->GetKnotId(), at.x, at.y, at.z});
            }
        }
    }

    const Ref<DailyGridManager> grid = editor.GridManager();
    level.gridRows = grid->Rows();
    level.gridColumns = grid->Columns();
    const Vec3 gridAt = grid->node.LocalPosition();
    level.gridManagerPosX = gridAt.x;
    level.gridManagerPosY = gridAt.y;
    level.gridManagerPosZ = gridAt.z;
    for (const Ref<DailyGridCell>& cell : grid->GetAllCells()) {
        // Empty cells leave no entry. The row and column counts above still give the full size of
        // the grid.
        if (!cell->IsOccupied()) continue;
        const Ref<DailyBobbinParent> bobbin = cell->BobbinParent();
        level.gridBobbins.push_back({cell->X(), cell->Y(), bobbin->ColorId(), bobbin->KnotCapacity()});
    }
    return level;
}

/// The shipped remote record with another number of slots.
std::string SlotConfig(int slots) {
    Json record = Json::Parse(ReadText(ProjectFile("assets/config/remote/daily_puzzle_remote_config.json")));
    record.Set("maxSlotsCount", slots);
    return record.Dump();
}

/// One session of the game, with a daily board to play on.
class Session {
public:
    Session()
        : _folder(Folders::MakeTemporary()),
          _play(std::make_unique<playtest::Playtest>(AppSettings{_folder, ScreenSize})) {}
    ~Session() {
        // The game must be gone before its folder is deleted. Left to the members' own
        // destruction, it would end after this body, with the folder already removed.
        _play.reset();
        std::filesystem::remove_all(_folder);
    }

    void Run(std::string_view script) { _play->RunScript(_folder / "script", script); }
    playtest::Playtest& Play() { return *_play; }

private:
    std::filesystem::path _folder;
    std::unique_ptr<playtest::Playtest> _play;
};

std::vector<std::pair<std::string, Day>> Chosen(const std::vector<std::string>& names) {
    std::vector<std::pair<std::string, Day>> days;
    for (const Day& day : ChosenDays(names)) days.emplace_back(day.Key(), day);
    return days;
}

/// Runs `work` for each day in a process of its own, with a progress line, and fails if any job has.
void ForEachDay(const std::vector<std::string>& names, int jobs, const std::function<void(const Day&)>& work) {
    const auto days = Chosen(names);
    const bool showsProgress = isatty(STDERR_FILENO);
    std::vector<std::string> failed;
    playtest::RunJobs(
        Count(days), jobs,
        [&](int index) {
            // An exception ends here as a line of the day's output and a false result, so one bad
            // day does not stop the others.
            try {
                work(days[index].second);
                return true;
            } catch (const playtest::Failure& failure) {
                fmt::print("{}\n", failure.message);
            } catch (const std::exception& error) {
                fmt::print("{}\n", error.what());
            }
            return false;
        },
        [&](int index, const playtest::JobResult& result) {
            // Returns to the start of the line and wipes the progress text, so that the day's own
            // lines do not run on from it.
            if (showsProgress) fmt::print(stderr, "\r\033[K");
            for (const std::string& line : Split(result.output, '\n')) {
                if (!line.empty()) fmt::print("day {}: {}\n", days[index].first, line);
            }
            // Progress goes to stderr and results to stdout, so the results are flushed before the
            // next progress text is written.
            std::fflush(stdout);
            if (showsProgress) fmt::print(stderr, "{} of {} days ", index + 1, days.size());
            if (!result.succeeded) failed.push_back(days[index].first);
        });
    if (showsProgress) fmt::print(stderr, "\r\033[K");
    // Failures are reported once all jobs are through, so that one run names every failed day.
    if (!failed.empty()) Fail("FAILED days {}", Join(failed, " "));
    fmt::print("daily levels: {} passed\n", days.size());
}

}  // namespace

// The session is started up to the menu first and outlives the editor's work, since the builder
// runs inside the game.
std::string MakeLevel(const StraightPixels& picture, int seed) {
    Session session;
    session.Run("at-level 20\nlanding hold-back\nstart\nuntil menu");
    Node& holder = Node::Create("DailyLevelAuthoring");
    DailyPuzzleLevelEditor& editor = holder.Add<DailyPuzzleLevelEditor>();
    editor.sourcePixelArt = picture;
    editor.gridCellSpacing = CellSpacing;
    editor.Generate();
    editor.GenerateGrid();
    // Seeding comes right before the shuffle, so the random numbers it draws do not depend on how
    // many the layout steps took.
    Random::Seed(seed);
    editor.ShuffleBobbins();
    if (!editor.HasGrid()) Fail("the picture gives no bobbins");
    return ToJson(ReadRecord(editor));
}

// Checks colours, depths and cells entry by entry, while counting the knots of each colour and the
// room that its bobbins offer. The two sums are compared at the end.
void CheckRecord(const std::string& text) {
    const std::optional<DailyPuzzleLevelData> read = FromJson<DailyPuzzleLevelData>(text);
    if (!read) Fail("the file holds no level");
    const DailyPuzzleLevelData& level = *read;
    const int colours = Count(level.palette);
    std::map<int, int> knots;
    std::map<int, int> capacity;
    for (const KnotHandlerData& handler : level.knotHandlers) {
        for (const SubColumnData& column : handler.subColumns) {
            for (size_t i = 0; i < column.knots.size(); ++i) {
                const KnotData& knot = column.knots[i];
                if (knot.knotId < 0 || knot.knotId >= colours)
                    Fail("a knot's colour {} is outside the palette", knot.knotId);
                // Equal depths fail too, as each knot must lie strictly beyond the one before it.
                if (i > 0 && knot.posZ <= column.knots[i - 1].posZ) Fail("a column's knots are not by rising depth");
                ++knots[knot.knotId];
            }
        }
    }
    std::set<std::pair<int, int>> cells;
    for (const GridBobbinData& bobbin : level.gridBobbins) {
        if (bobbin.colorId < 0 || bobbin.colorId >= colours)
            Fail("a bobbin's colour {} is outside the palette", bobbin.colorId);
        if (bobbin.cellX < 0 || bobbin.cellX >= level.gridColumns || bobbin.cellY < 0 ||
            bobbin.cellY >= level.gridRows) {
            Fail("a bobbin stands at ({}, {}), outside the grid", bobbin.cellX, bobbin.cellY);
        }
        if (!cells.insert({bobbin.cellX, bobbin.cellY}).second) Fail("two bobbins share a cell");
        if (bobbin.knotCapacity < 1) Fail("a bobbin takes no knots");
        capacity[bobbin.colorId] += bobbin.knotCapacity;
    }
    // The maps must agree in both colours and sums: 18 knots of one colour need bobbins that take
    // exactly 18, such as 9 and 9. A colour that has knots but no bobbins, or the reverse, is
    // missing from one map and fails as well.
    if (knots != capacity) Fail("the bobbins of a colour do not take all its knots");
}

// Plays one whole game in a new session, asking ChooseDailyColumn for each move. False means that
// this way of playing did not win, not that no way could.
bool Wins(const Day& day, const std::string& text, int slots) {
    Session session;
    // The slot count is set ahead of start, so that the session comes up with it.
    session.Run(fmt::format("config daily_puzzle_remote_config {}\nat-level 20\nlanding hold-back\nstart\nuntil menu",
                            SlotConfig(slots)));
    // The key is month * 100 + day, so 29 February is 229. The text has to be in place before the
    // day is opened below.
    DailyPuzzleLevelDatabase::Replacements()[day.month * 100 + day.day] = text;
    session.Run(fmt::format("daily open {}-{}", LeapYear, day.Key()));
    for (;;) {
        const playtest::DailyBoardView board = playtest::DailyBoardView::Read();
        if (board.state == "won") return true;
        // Any state other than won or playing ends the game as not won, and so does a negative
        // column, which means there is no move to make.
        if (board.state != "playing") return false;
        const int column = playtest::ChooseDailyColumn(board);
        if (column < 0) return false;
        playtest::TapDailyColumn(session.Play(), column);
        // The board is left to settle after each tap, so that the next reading does not catch it
        // halfway through a move.
        playtest::SettleDaily(session.Play());
    }
}

void Prove(const Day& day, const std::string& text) {
    // Both counts are played out, as a win with 5 slots is not taken to prove one with 6.
    for (const int slots : {5, 6}) {
        if (!Wins(day, text, slots)) Fail("it is not won with {} slots", slots);
    }
}

void MakeDailyLevels(const std::vector<std::string>& names, int jobs) {
    // Done once before the jobs start, as each of them writes its picture into this folder.
    std::filesystem::create_directories(ProjectFile("tools/levels/daily/pictures"));
    ForEachDay(names, jobs, [](const Day& day) {
        DrawPicture(day).WritePng(PicturePath(day));
        // Read back as the builder reads any picture, so that the file is what the level is made from.
        const std::optional<StraightPixels> picture = StraightPixels::Read(PicturePath(day));
        if (!picture) Fail("cannot read {}", PicturePath(day).string());
        for (int seed = 1; seed <= MostSeeds; ++seed) {
            // Each day has its own run of seeds: shuffle 3 of 25 December is 120000 + 2500 + 3 =
            // 122503. Days would begin to share seeds if MostSeeds reached 101.
            const std::string text = MakeLevel(*picture, day.month * 10000 + day.day * 100 + seed);
            // A broken rule fails the day at once. Moving on to the next shuffle is for levels
            // that keep the rules but are not won.
            CheckRecord(text);
            if (!Wins(day, text, 5) || !Wins(day, text, 6)) continue;
            // Written after both wins, so a day that fails keeps whatever level file it had.
            WriteText(LevelPath(day), text);
            fmt::print("shuffle {}\n", seed);
            return;
        }
        Fail("no shuffle of {} tried is won", MostSeeds);
    });
}

// Works from the stored level files alone; the pictures are not looked at or drawn again.
void CheckDailyLevels(const std::vector<std::string>& names, int jobs) {
    ForEachDay(names, jobs, [](const Day& day) {
        const std::string text = ReadText(LevelPath(day));
        CheckRecord(text);
        Prove(day, text);
    });
}

void WriteContactSheet() {
    const auto sheet = ContactSheet(Days(), 4);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "daily-pictures.png";
    sheet.WritePng(file);
    fmt::print("{}\n", file.string());
}

}  // namespace levels::daily
