/*
 * Reads an action and its options from the command line, looks the action up in a table and runs
 * it, with exit code 1 when it fails. The actions on campaign and footage levels go through
 * `ForEachLevel`, which turns the ranges into ids and works on each in a separate process. What
 * such a job learns comes back to the parent only as printed text and a success flag, so the
 * grades are read out of that text. Checks across the whole campaign run in the parent, once every
 * level has passed.
 */
#include <CLI/CLI.hpp>
#include <unistd.h>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "levels/Campaign.h"
#include "levels/Maker.h"
#include "levels/daily/DailyLevels.h"
#include "levels/design/DesignTools.h"
#include "levels/footage/FootageLevels.h"
#include "levels/play/Trials.h"
#include "levels/review/Plot.h"
#include "playtest/Jobs.h"

using namespace engine;
using playtest::Fail;

namespace levels {
namespace {

struct Options {
    std::string action;
    std::vector<std::string> ranges;
    int jobs = playtest::AvailableProcessors();
    bool verbose = false;
    bool compares = false;
    std::string color = "Pink";
    std::string out;
};

/// "7" and "20-29"; none means all from 1 to `last`.
std::vector<int> ChosenIds(std::vector<std::string> ranges, int last) {
    // The ranges are a copy, so the default added here stays out of the options, where callers
    // still test for an empty list.
    if (ranges.empty()) ranges.push_back(fmt::format("1-{}", last));
    std::vector<int> ids;
    for (const std::string& range : ranges) {
        // "7" gives one number that is both front and back, so the loop runs once; "20-29" gives
        // ten ids. A range that runs backwards adds none, and a level named twice is listed twice.
        const std::vector<int> ends = SplitInts(range, '-');
        if (ends.empty()) Fail("\"{}\" is no level id", range);
        for (int id = ends.front(); id <= ends.back(); ++id) ids.push_back(id);
    }
    return ids;
}

/// Runs `work`, and prints why if it fails.
bool Holds(const std::function<void()>& work) {
    // Used twice over: inside each job, where the message becomes part of the job's output, and
    // around the whole action in `main`.
    try {
        work();
        return true;
    } catch (const playtest::Failure& failure) {
        fmt::print("{}\n", failure.message);
    } catch (const std::exception& error) {
        fmt::print("{}\n", error.what());
    }
    return false;
}

/// Runs `work` for each chosen level in a process of its own. Gives what each has printed, and fails if any has.
/// None chosen means the whole campaign, or the `last` levels of another set.
std::map<int, std::string> ForEachLevel(const Options& options, const std::function<void(int id)>& work,
                                        int last = LevelCount()) {
    const std::vector<int> ids = ChosenIds(options.ranges, last);
    const bool showsProgress = isatty(STDERR_FILENO);
    std::map<int, std::string> outputs;
    std::vector<int> failed;
    // The first function runs in the job's process, so variables that `work` changes there do not
    // reach the parent. The second runs in the parent and may fill `outputs` and `failed`.
    playtest::RunJobs(
        Count(ids), options.jobs, [&](int index) { return Holds([&] { work(ids[index]); }); },
        [&](int index, const playtest::JobResult& result) {
            // Wipes the progress line, so that the level's own lines do not get mixed up with it.
            if (showsProgress) fmt::print(stderr, "\r\033[K");
            for (const std::string& line : Split(result.output, '\n')) {
                if (!line.empty()) fmt::print("level {}: {}\n", ids[index], line);
            }
            // Standard output is buffered and the error stream is not, so without this the
            // progress could show up before the lines it follows.
            std::fflush(stdout);
            if (showsProgress) fmt::print(stderr, "{} of {} levels ", index + 1, ids.size());
            outputs[ids[index]] = result.output;
            if (!result.succeeded) failed.push_back(ids[index]);
        });
    // Reported after all jobs have ended, so one bad level does not hide the others. This throws,
    // so a caller gets the outputs only when every level has passed.
    if (!failed.empty()) Fail("FAILED levels {}", Join(failed, " "));
    fmt::print("levels: {} passed\n", ids.size());
    return outputs;
}

/// With `compares`, it writes nothing, and fails where the stored files are not what the recipe gives.
void MakeLevels(const Options& options) {
    ForEachLevel(options, [&](int id) {
        const MadeLevel made = Make(Recipe::Of(id), options.verbose);
        const std::pair<std::filesystem::path, std::string_view> files[] = {{LevelPath(id), made.level.text},
                                                                            {SolutionPath(id), made.solution}};
        // The level comes before its solution, and a comparison stops at the first of the two that
        // differs.
        for (const auto& [file, text] : files) {
            if (!options.compares) {
                WriteText(file, text);
            } else if (ReadText(file) != text) {
                Fail("its recipe gives another {} than the stored one", file.filename().string());
            }
        }
        fmt::print("{} % naive wins\n", made.wins);
    });
}

void CheckLevels(const Options& options) {
    ForEachLevel(options, CheckLevel);
    // Only a run over the whole campaign gets here with no ranges, and only after each level has
    // passed its own check.
    if (options.ranges.empty()) CheckTeaching();
}

void GradeLevels(const Options& options) {
    const auto outputs = ForEachLevel(options, [](int id) {
        const Grade grade = Measure(ShippedLevel(id));
        // The number has to stay the first thing that a job prints, as the parent parses it from
        // there. It comes before the check so that a level which fails still shows its figure.
        fmt::print("{} % naive wins\n", grade.wins);
        CheckGrade(id, grade);
    });
    // The plot and the check below look at the campaign as a whole, so a partial run ends here.
    if (!options.ranges.empty()) return;

    Grades grades;
    // `std::stoi` stops at the first character that is no digit: "45 % naive wins" gives 45.
    for (const auto& [id, output] : outputs) grades[id] = std::stoi(output);
    // Written before the check, so that a campaign that fails it still leaves its picture behind.
    WriteText(ProjectFile("docs/difficulty.svg"), PlotDifficulty(grades));
    CheckDifficulty(grades);
}

void MakeFootage(const Options& options) {
    // The count has to be passed along, or a run without ranges would go by the length of the
    // campaign.
    ForEachLevel(options, footage::MakeFootageLevel, footage::FootageLevelCount());
}

void CheckFootage(const Options& options) {
    ForEachLevel(options, footage::CheckFootageLevel, footage::FootageLevelCount());
}

/// A level designer's operation on each campaign level named.
void Design(const Options& options, design::Operation operation) {
    // `ForEachLevel` would take an empty list as the whole campaign.
    if (options.ranges.empty()) Fail("name the levels to work on");
    const design::Request request{operation, options.color, options.out};
    ForEachLevel(options, [&](int id) { design::Run(id, request); });
}

void MakeDaily(const Options& options) {
    // The ranges go on as they were typed, since they name days such as 03-10, which `ChosenIds`
    // would read as levels 3 to 10.
    daily::MakeDailyLevels(options.ranges, options.jobs);
}

void CheckDaily(const Options& options) {
    daily::CheckDailyLevels(options.ranges, options.jobs);
}

// Takes the options only to fit the signature that the table of actions asks for.
void DailySheet(const Options&) {
    daily::WriteContactSheet();
}

}  // namespace
}  // namespace levels

int main(int argc, char** argv) {
    using namespace levels;
    // The keys are also the values that the command line accepts, so a new action needs only an
    // entry here. The lambdas capture nothing, which lets them convert to plain function pointers.
    const std::map<std::string, void (*)(const Options&)> actions = {
        {"make", MakeLevels},
        {"check", CheckLevels},
        {"grade", GradeLevels},
        {"daily-make", MakeDaily},
        {"daily-check", CheckDaily},
        {"daily-sheet", DailySheet},
        {"footage-make", MakeFootage},
        {"footage-check", CheckFootage},
        {"shuffle-colors", [](const Options& options) { Design(options, design::Operation::ShuffleColors); }},
        {"refill-fabrics", [](const Options& options) { Design(options, design::Operation::RefillFabrics); }},
        {"count-knots", [](const Options& options) { Design(options, design::Operation::CountKnots); }},
        {"analyze-colors", [](const Options& options) { Design(options, design::Operation::AnalyzeColors); }}};

    Options options;
    CLI::App cli("Makes the campaign's levels, and proves and grades them on the real game", "vintral-levels");
    cli.add_option(
           "ACTION", options.action,
           "make from the recipes, check files and solutions, or grade the difficulty; the same for the daily "
           "levels, and daily-sheet for a picture of all their pictures; footage-make and footage-check for the "
           "footage build's showcase levels")
        ->required()
        ->check(CLI::IsMember(actions));
    cli.add_option("IDS", options.ranges,
                   "Levels, as 7 or 20-29, or days, as 03-10 or 03-01..03-31, or showcase levels, as 1-11; all when "
                   "none is named");
    cli.add_option("--jobs", options.jobs, "How many levels are worked on at a time");
    cli.add_flag("--verbose", options.verbose, "Say why each attempt at a level was dropped");
    cli.add_flag("--compare", options.compares,
                 "Write nothing, and fail where the stored files differ from what make gives");
    cli.add_option("--color", options.color, "For analyze-colors: the colour to find stand-ins for, as Pink");
    cli.add_option("--out", options.out, "For shuffle-colors and refill-fabrics: the folder to write ID.json into");
    // Returns from `main` by itself when the arguments are wrong or only the help was asked for.
    CLI11_PARSE(cli, argc, argv);

    return Holds([&] { actions.at(options.action)(options); }) ? 0 : 1;
}
