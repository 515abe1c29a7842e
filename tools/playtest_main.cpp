/*
 * Runs playtest scripts from the command line and turns their outcome into the exit status. The
 * arguments are parsed into Options, the names become an ordered list of scripts, and each script
 * gets a Playtest of its own. A lone script runs directly, while several go through RunJobs, which
 * hands each one's output and result to a callback that prints and counts them. The status is 0
 * only if at least one script ran and none failed.
 */
#include <iostream>
#include <iterator>
#include <set>

#include <CLI/CLI.hpp>

#include "app/setup/SizeOption.h"
#include "engine/core/Lists.h"
#include "engine/core/Paths.h"
#include "engine/host/Capture.h"
#include "engine/host/Folders.h"
#include "playtest/Jobs.h"
#include "playtest/Playtest.h"

namespace fs = std::filesystem;

namespace playtest {
namespace {

struct Options {
    std::vector<std::string> scripts;
    std::string dataDir;
    std::string photos;
    std::string size = "540x960";
    int jobs = AvailableProcessors();
    bool verbose = false;
    bool window = false;
};

/// The scripts in the order given, a folder's sorted by name; one named twice, alone and in its folder, plays once
/// where it is first named, so that the longest can be named before their folder and start first.
std::vector<fs::path> FindScripts(const std::vector<std::string>& names) {
    std::vector<fs::path> scripts;
    std::set<fs::path> named;
    const auto add = [&](const fs::path& script) {
        // Standard input is no file, so it skips the path comparison. For the rest, the canonical
        // form makes `a/x.play` and `a/../a/x.play` one script, and the second insert reports
        // false.
        if (script == "-" || named.insert(fs::weakly_canonical(script)).second) scripts.push_back(script);
    };
    for (const std::string& name : names) {
        if (!fs::is_directory(name)) {
            // A name that is no folder is taken whatever its extension, and whether it can be read
            // shows only when its turn comes.
            add(name);
            continue;
        }
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(name)) {
            if (entry.path().extension() == ".play") found.push_back(entry.path());
        }
        // The iterator gives entries in no specified order, so sorting keeps the order the same
        // between runs.
        std::sort(found.begin(), found.end());
        for (const fs::path& script : found) add(script);
    }
    return scripts;
}

std::string ReadScript(const fs::path& script) {
    if (script == "-") return {std::istreambuf_iterator(std::cin), {}};
    const auto text = engine::Paths::ReadFile(script);
    if (!text) Fail("{}: cannot be read", script.string());
    return *text;
}

void PrintLatestComplaints(const Playtest& play) {
    constexpr int Shown = 6;
    std::vector<Playtest::LogLine> lines = play.log;
    std::erase_if(lines, [](const auto& line) { return line.level == engine::Log::Level::Info; });
    // With 9 lines left this starts at 3 and prints the last six; with 4 the difference is -2, and
    // the maximum makes it start at 0.
    for (int i = std::max(0, engine::Count(lines) - Shown); i < engine::Count(lines); ++i) {
        fmt::print(stderr, "  logged: {}\n", lines[i].text);
    }
}

bool Run(const fs::path& script, engine::AppSettings settings, const Options& options) {
    // Noted before the setting is filled in, because afterwards the path no longer tells a fresh
    // folder from one the user gave, which must not be deleted.
    const bool ownFolder = settings.dataDir.empty();
    if (ownFolder) settings.dataDir = engine::Folders::MakeTemporary();
    bool held = true;
    {
        // The inner block ends the Playtest's life before its folder is removed below.
        Playtest play(settings);
        play.verbose = options.verbose;
        play.jobs = options.jobs;
        play.photoFolder = options.photos;
        try {
            play.RunScript(script, ReadScript(script));
        } catch (const Failure& failure) {
            // Flushed first, so that the script's own lines precede the failure when both streams
            // go to one place.
            std::fflush(stdout);
            fmt::print(stderr, "{}\n", failure.message);
            PrintLatestComplaints(play);
            held = false;
        }
    }
    if (ownFolder) fs::remove_all(settings.dataDir);
    return held;
}

bool RunAll(const Options& options) {
    const engine::AppSettings settings{
        .dataDir = options.dataDir, .screenSize = vintral::ParseSizeOption(options.size), .sound = options.window};
    if (options.window) engine::DrawOnDisplay();
    const std::vector<fs::path> scripts = FindScripts(options.scripts);
    if (scripts.size() == 1) return Run(scripts.front(), settings, options);

    int failed = 0;
    // A folder given with --data-dir is shared by all the scripts, so they then run one at a time,
    // whatever --jobs says.
    RunJobs(
        engine::Count(scripts), options.dataDir.empty() ? options.jobs : 1,
        [&](int index) { return Run(scripts[index], settings, options); },
        [&](int index, const JobResult& result) {
            fmt::print("{}", result.output);
            if (result.succeeded) return;
            fmt::print("FAILED {}\n", scripts[index].string());
            ++failed;
        });
    // The count comes last, after every script's lines, wherever the two streams go.
    std::fflush(stdout);
    fmt::print(stderr, "scenarios: {} passed, {} failed\n", engine::Count(scripts) - failed, failed);
    // A folder without scripts gives 0 failures, yet it counts as failure, so that a mistaken path
    // does not pass.
    return failed == 0 && !scripts.empty();
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
    playtest::Options options;
    CLI::App cli("Plays scripts on the real game, with no window and a virtual clock", "vintral-playtest");
    cli.add_option("SCRIPT", options.scripts, "A script, a folder of them, or - for standard input")->required();
    cli.add_option("--data-dir", options.dataDir, "Use this data folder, not a fresh one")->type_name("DIR");
    cli.add_option("--size", options.size, "The screen's size")->type_name("WxH");
    cli.add_option("--photos", options.photos, "Keep the pictures of the photo command here")->type_name("DIR");
    cli.add_option("--jobs", options.jobs, "How many scripts run at a time");
    cli.add_flag("--verbose", options.verbose, "Print the game's log");
    cli.add_flag("--window", options.window,
                 "Draw in a window on the display and play on the sound device, as the game does, for its memory and "
                 "frame times");
    // The macro returns from main itself, both on bad arguments and after printing help.
    CLI11_PARSE(cli, argc, argv);

    try {
        return playtest::RunAll(options) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vintral-playtest: {}\n", error.what());
        return 1;
    }
}
