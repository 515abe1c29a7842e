#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "app/setup/Launch.h"
#include "engine/core/Log.h"
#include "engine/host/App.h"
#include "playtest/Failure.h"

namespace playtest {

/// The game under a script: no window, a virtual clock, and a finger. Each script runs in a process of its own, so a
/// command may keep what the script has set in a plain global.
class Playtest {
public:
    static constexpr double DefaultPatience = 60;

    struct LogLine {
        engine::Log::Level level;
        std::string text;
    };

    explicit Playtest(engine::AppSettings settings);
    Playtest(const Playtest&) = delete;
    ~Playtest();

    /// Runs every line of a script. A failure says at which.
    void RunScript(const std::filesystem::path& file, std::string_view text);
    /// Says whether `lines` held. A fault of the game's fails the script all the same.
    bool Try(const std::function<void()>& lines);
    /// A path relative to the running script.
    std::filesystem::path Resolve(const std::string& path) const;

    void Start();
    /// Starts something else in place of the game.
    void StartWith(const std::function<void()>& launch);
    void Quit();
    void Kill();
    /// A real SIGKILL of this process once that much more of the game's time has been played, between two steps.
    void KillAfter(double seconds);
    /// The player leaves the app, and comes back.
    void Pause();
    void Resume();
    bool IsRunning() const { return _launched; }
    /// Fails the script when the game is not running.
    engine::App& App();
    /// Opens the data folder ahead of `start`, for commands that read or write saved values.
    void OpenData();
    /// Lets go of it, killing the game if that is running.
    void CloseData();
    /// Runs `setUp` in every new app before the game is launched, and at once if there is an app already.
    void OnEachStart(std::function<void()> setUp);
    /// Runs `tearDown` when the script is over, after the game has gone, latest first.
    void OnEnd(std::function<void()> tearDown) { _tearDowns.push_back(std::move(tearDown)); }
    /// Runs `watch` after every step.
    void OnEachStep(std::function<void()> watch) { _watchers.push_back(std::move(watch)); }

    void Step(int count = 1);
    void Wait(double seconds);
    /// How long the processor took over the latest step.
    double LastStepSeconds() const { return _lastStepSeconds; }
    /// The real time that all steps so far took, without what this tool did between them, as testing conditions.
    double SteppedSeconds() const { return _steppedSeconds; }
    /// The time of all steps so far, over restarts and without what was skipped.
    double SecondsPlayed() const;
    /// Steps until the condition holds, and says whether it did in time.
    bool TryUntil(const std::function<bool()>& condition, double seconds = DefaultPatience);
    /// As TryUntil, and fails the script with "waited ... for `what`".
    void Until(std::string_view what, const std::function<bool()>& condition, double seconds = DefaultPatience);

    /// A real press and release, in Screen pixels.
    void Tap(engine::Vec2 position);
    void Drag(engine::Vec2 from, engine::Vec2 to);

    /// Lets through the log lines that hold `text` and would otherwise fail the script.
    void AllowLog(std::string text) { _allowed.push_back(std::move(text)); }

    engine::AppSettings settings;
    vintral::LaunchOptions options;
    /// What the game has logged lately.
    std::vector<LogLine> log;
    /// The saved values whose records the game has found that it cannot read, as it says.
    std::set<std::string> unreadableRecords;
    /// Where the finger has tapped since `print taps` last ran.
    std::vector<engine::Vec2> taps;
    /// Where `photo` keeps its pictures; with none, they are drawn and thrown away.
    std::filesystem::path photoFolder;
    /// Also writes the log to the terminal.
    bool verbose = false;
    /// How many processes a command may run at a time.
    int jobs = 1;

private:
    void HearLog(engine::Log::Level level, std::string_view text);
    void FailOnFaults();

    std::unique_ptr<engine::App> _app;
    bool _launched = false;
    bool _hasFaulted = false;
    int64_t _steps = 0;
    int64_t _killAtStep = -1;
    double _lastStepSeconds = 0;
    double _steppedSeconds = 0;
    std::filesystem::path _scriptFolder;
    std::vector<std::function<void()>> _setUps;
    std::vector<std::function<void()>> _watchers;
    std::vector<std::function<void()>> _tearDowns;
    std::vector<std::string> _allowed;
    std::string _forbiddenLine;
};

}  // namespace playtest
