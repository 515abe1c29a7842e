/*
 * Plays the game from a script: RunScript hands each line to Command::Run, while starting,
 * waiting, tapping and dragging advance the app through Step. Step runs one frame under an alarm,
 * counts it, looks for faults and then runs the watchers. Log lines arrive in HearLog, which only
 * notes a forbidden one; the next FailOnFaults turns the note into a failure. The app is opened
 * before it is launched, and App() fails the script when there is no running game.
 */
#include "playtest/Playtest.h"

#include <chrono>
#include <csignal>
#include <ctime>
#include <sstream>
#include <utility>

#include <unistd.h>

#include "engine/core/Calendar.h"
#include "engine/core/Fault.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "playtest/Command.h"
#include "services/appstore/LocalAppStore.h"
#include "services/mediation/sdk/LocalMediationSdk.h"

using namespace engine;

namespace playtest {
namespace {

/// 2026-03-10T00:00:00Z.
constexpr int64_t DefaultDate = Calendar::UnixEpochTicks + 1'773'100'800 * Calendar::TicksPerSecond;
constexpr size_t LogLinesKept = 4000;
constexpr int DragSteps = 12;

/// The landing sequence only warns when a step has frozen the menu.
constexpr std::string_view ForbiddenWarning = "[MainMenuLanding]";

/// One step that runs this long in real time has frozen the game, which would hold the script up for good.
constexpr unsigned FrozenAfterSeconds = 60;

/// What the alarm writes: a signal handler can only pass on what is ready.
char frozenReport[1024];
// Counts the bytes ready to write, closing newline included, since the buffer has no terminator.
size_t frozenReportSize = 0;
/// The lines that are running, from the outermost script in.
std::string runningLines;

// Sticks to write and _exit, which a signal handler may call even when it has interrupted an
// allocation or a held lock.
void ReportFrozen(int) {
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, frozenReport, frozenReportSize);
    _exit(EXIT_FAILURE);
}

void SetFrozenReport(std::string_view where) {
    // format_to_n returns the size that the full text would have had, so the next line clamps it.
    // Of 1024 bytes at most 1023 are text, which leaves index 1023 for the newline.
    const auto end = fmt::format_to_n(frozenReport, sizeof frozenReport - 1,
                                      "{}the game froze: a step has run for {} s", where, FrozenAfterSeconds);
    frozenReportSize = std::min(end.size, sizeof frozenReport - 1);
    frozenReport[frozenReportSize++] = '\n';
}

/// Names a script's lines in the report while they run.
class RunningLines {
public:
    // Keeps the lines of the scripts around this one, so a nested script's line is appended to
    // them and the destructor puts the outer text back.
    RunningLines() : _outer(runningLines) {}
    RunningLines(const RunningLines&) = delete;
    ~RunningLines() { Set(""); }
    void Set(std::string_view line) {
        runningLines = _outer + std::string(line);
        SetFrozenReport(runningLines);
    }

private:
    std::string _outer;
};

/// Reports the running step as frozen unless it ends in time. Forked jobs have no threads, but they have alarms.
class FreezeAlarm {
public:
    // A process has a single alarm, so this replaces a pending one; it counts real time, whatever
    // the virtual clock says.
    FreezeAlarm() { alarm(FrozenAfterSeconds); }
    FreezeAlarm(const FreezeAlarm&) = delete;
    ~FreezeAlarm() { alarm(0); }
};

/// The processor's time on this thread alone. Headless, a step waits for the workers that it started, which a window's
/// step leaves to finish on their own; and other programs on the machine take turns with it.
double ThreadSeconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Rounds up to whole steps. The tolerance comes off first, so that a quotient a hair above a whole
// number does not cost an extra step.
int StepsIn(double seconds) {
    return CeilToInt(seconds / Time::StepSeconds - Time::Tolerance);
}

}  // namespace

Playtest::Playtest(AppSettings settings) : settings(std::move(settings)) {
    Calendar::PinDevice(DefaultDate);
    Calendar::PinServer(DefaultDate);
    // No app exists yet, so these two are only queued. OpenData runs them for each new app, ahead
    // of set-ups that commands add later, which can therefore override them.
    OnEachStart([] { appstore::LocalAppStore::automaticAnswer = appstore::LocalAppStore::Answer::Confirm; });
    OnEachStart([] { mediation::LocalMediationSdk::script->viewing = mediation::LocalMediationSdk::Viewing::Watched; });
    Log::Redirect([this](Log::Level level, std::string_view text) { HearLog(level, text); });
    SetFrozenReport("");
    struct sigaction action = {};
    action.sa_handler = ReportFrozen;
    sigaction(SIGALRM, &action, nullptr);
}

Playtest::~Playtest() {
    // The app goes while the log is still redirected, so its last lines reach HearLog. The
    // redirect holds `this` and has to end before the members do.
    _app.reset();
    for (auto tearDown = _tearDowns.rbegin(); tearDown != _tearDowns.rend(); ++tearDown) (*tearDown)();
    Log::Redirect({});
}

void Playtest::RunScript(const std::filesystem::path& file, std::string_view text) {
    // A nested script resolves paths against its own folder, and the outer one returns at the end.
    // A failure skips that last line, so Try restores the folder itself.
    const auto outerFolder = std::exchange(_scriptFolder, file.parent_path());
    RunningLines running;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // On a blank line the search gives npos, and npos + 1 wraps to 0, which erases everything.
        // The carriage return goes too, for scripts with Windows line ends.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        line.erase(0, line.find_first_not_of(" \t"));
        if (line.empty() || line.front() == '#') continue;
        running.Set(fmt::format("{}:{}: {}: ", file.string(), number, line));
        try {
            Command::Run(*this, line);
            // Catches faults from a command that took no step, while its line can still be named.
            FailOnFaults();
        } catch (const Failure& failure) {
            // Each enclosing script puts its own place in front, so the message reads from the
            // outermost line in.
            Fail("{}:{}: {}: {}", file.string(), number, line, failure.message);
        } catch (const std::exception& error) {
            Fail("{}:{}: {}: {}", file.string(), number, line, error.what());
        }
    }
    _scriptFolder = outerFolder;
}

bool Playtest::Try(const std::function<void()>& lines) {
    const std::filesystem::path folder = _scriptFolder;
    try {
        lines();
        return true;
    } catch (const Failure&) {
        // FailOnFaults sets this flag before it fails and nothing clears it, so only an ordinary
        // failure turns into false.
        if (_hasFaulted) throw;
        _scriptFolder = folder;
        return false;
    }
}

std::filesystem::path Playtest::Resolve(const std::string& path) const {
    return (_scriptFolder / path).lexically_normal();
}

void Playtest::OpenData() {
    // A command may open the data first; Start then launches within that same app, and the set-ups
    // do not run twice.
    if (_app) return;
    _app = std::make_unique<engine::App>(settings);
    for (const auto& setUp : _setUps) setUp();
}

void Playtest::CloseData() {
    _app.reset();
    _launched = false;
}

void Playtest::OnEachStart(std::function<void()> setUp) {
    if (_app) setUp();
    _setUps.push_back(std::move(setUp));
}

void Playtest::Start() {
    StartWith([this] { vintral::Launch(options); });
}

void Playtest::StartWith(const std::function<void()>& launch) {
    if (_launched) Fail("the game is running already");
    OpenData();
    // Set before the launch, so that launch code can already call App().
    _launched = true;
    launch();
    Step();
}

void Playtest::Quit() {
    App().Quit();
    Kill();
}

void Playtest::Kill() {
    // Called for its check alone: CloseData would quietly accept a game that is not running.
    App();
    CloseData();
}

void Playtest::KillAfter(double seconds) {
    // Counts on from the steps played so far: at step 100, a time worth 50 steps sets 150. Step
    // raises the signal right after counting that step, before faults or watchers.
    _killAtStep = _steps + StepsIn(seconds);
}

void Playtest::Pause() {
    App().SetFocused(false);
    App().SetPaused(true);
}

void Playtest::Resume() {
    App().SetPaused(false);
    App().SetFocused(true);
    Step();
}

engine::App& Playtest::App() {
    if (!_launched) Fail("the game is not running");
    return *_app;
}

void Playtest::Step(int count) {
    for (int i = 0; i < count; ++i) {
        {
            // The inner block ends the alarm before the watchers run, so the limit covers the
            // app's step alone.
            const FreezeAlarm alarm;
            const double start = ThreadSeconds();
            const auto startTime = std::chrono::steady_clock::now();
            App().Step();
            _lastStepSeconds = ThreadSeconds() - start;
            _steppedSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - startTime).count();
        }
        if (++_steps == _killAtStep) std::raise(SIGKILL);
        FailOnFaults();
        for (const auto& watch : _watchers) watch();
    }
}

void Playtest::Wait(double seconds) {
    Step(StepsIn(seconds));
}

double Playtest::SecondsPlayed() const {
    return static_cast<double>(_steps) * Time::StepSeconds;
}

bool Playtest::TryUntil(const std::function<bool()>& condition, double seconds) {
    App();
    // Looks before the first step and after the last, so patience worth 3 steps gives up to 4
    // looks, and zero patience gives one without any time passing.
    for (int left = StepsIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Playtest::Until(std::string_view what, const std::function<bool()>& condition, double seconds) {
    if (!TryUntil(condition, seconds)) Fail("waited {} s for {}", seconds, what);
}

void Playtest::Tap(Vec2 position) {
    taps.push_back(position);
    Input::QueuePress(position);
    Input::QueueRelease(position);
    Step(2);
}

void Playtest::Drag(Vec2 from, Vec2 to) {
    Input::QueuePress(from);
    Step();
    // Press, moves and release each get their own steps, 14 in all. A drag from x 0 to 120 is seen
    // at 10, 20 and so on, and ends exactly on `to`.
    for (int i = 1; i <= DragSteps; ++i) {
        Input::QueueMove(Lerp(from, to, static_cast<float>(i) / DragSteps));
        Step();
    }
    Input::QueueRelease(to);
    Step();
}

void Playtest::HearLog(Log::Level level, std::string_view text) {
    if (verbose) fmt::print("{:8.2f} {}\n", Time::Real(), text);
    // Drops the older half at once, from 4000 lines to 2000, so the shift is not paid on every new
    // line.
    if (log.size() >= LogLinesKept) log.erase(log.begin(), log.begin() + LogLinesKept / 2);
    log.push_back({level, std::string(text)});
    constexpr std::string_view Store = "[PlayerData] ", Unreadable = " could not be read";
    // Cuts out what stands between the two parts: "[PlayerData] Coins could not be read" adds
    // "Coins".
    if (const size_t end = text.find(Unreadable); text.starts_with(Store) && end != std::string_view::npos) {
        unreadableRecords.emplace(text.substr(Store.size(), end - Store.size()));
    }

    const auto holds = [&](std::string_view part) { return text.find(part) != std::string_view::npos; };
    // Noted and not thrown, since an exception from here would unwind through whatever code was
    // logging.
    if (level != Log::Level::Info && holds(ForbiddenWarning) && std::none_of(_allowed.begin(), _allowed.end(), holds)) {
        _forbiddenLine = text;
    }
}

void Playtest::FailOnFaults() {
    const auto faults = TakeFaults();
    if (faults.empty() && _forbiddenLine.empty()) return;
    _hasFaulted = true;
    if (!faults.empty()) Fail("the engine caught a fault: {}", faults.front());
    Fail("the game warned: {}", std::exchange(_forbiddenLine, {}));
}

}  // namespace playtest
