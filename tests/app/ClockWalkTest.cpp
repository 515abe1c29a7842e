// Every windowed feature against seeded random walks of the clock, a minute to two years either way, back into windows
// already seen and on into new ones, with the player's starts, wins, claims and purchases between and the game killed
// now and then, some of the kills real. After every step the game is compared with a model of the windows' rules: a
// window that comes back holds what it held when the clock last left it, while it is among those kept (the one left
// last, the few left before it, the one the clock was turned back from until the clock is past it, and the one it last
// moved ahead from), and no window ever pays one good twice, kept or not.

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Calendar.h"
#include "engine/core/DateTime.h"
#include "game/foundation/time/WindowKeeper.h"
#include "support/ClockWalk.h"

using namespace engine;

std::vector<std::pair<std::string, WalkedFeatureMaker>>& WalkedFeatures() {
    static std::vector<std::pair<std::string, WalkedFeatureMaker>> features;
    return features;
}

namespace {

constexpr int64_t Minute = 60 * TimeSpan::TicksPerSecond;
constexpr int64_t Day = TimeSpan::TicksPerDay;
constexpr int64_t Tuesday10March2026 = Calendar::UnixEpochTicks + 1'773'100'800 * Calendar::TicksPerSecond;

/// The windows' rules, as the model holds them: which windows left are kept.
struct Model {
    std::vector<int64_t> left;
    int64_t turnedBackFrom = 0;
    int64_t movedAheadFrom = 0;
    std::map<int64_t, std::string> held;
    std::set<std::pair<int64_t, std::string>> paid;

    bool IsKept(int64_t window) const { return std::ranges::find(left, window) != left.end(); }

    void Leave(int64_t from, int64_t to) {
        std::erase(left, to);
        std::erase(left, from);
        left.insert(left.begin(), from);
        if (to < from && (turnedBackFrom == 0 || from >= turnedBackFrom)) turnedBackFrom = from;
        if (to > from && from >= movedAheadFrom) movedAheadFrom = from;
        if (turnedBackFrom != 0 && to >= turnedBackFrom) turnedBackFrom = 0;
        while (left.size() > vintral::WindowKeeper::MostAside) {
            auto last = left.end() - 1;
            while (last != left.begin() && (*last == turnedBackFrom || *last == movedAheadFrom)) --last;
            left.erase(last);
        }
    }
};

std::string DayOf(int64_t ticks) {
    const std::optional<DateTime> at = DateTime::FromTicks(ticks, DateKind::Utc);
    return at ? at->ToString("yyyy-MM-dd HH:mm") : std::to_string(ticks);
}

class ClockWalkTest : public AppTest {
protected:
    struct Walk {
        std::string feature;
        uint32_t seed = 0;
        int steps = 0;
        bool realKills = false;
    };

    struct Tally {
        int walks = 0;
        int steps = 0;
        int kills = 0;
        int realKills = 0;
    };

    void Play(const WalkedFeatureMaker& make, const Walk& walk, Tally& tally) {
        std::mt19937 random(walk.seed);
        // Each walk plays on data of its own, as the model knows nothing of the walks before it.
        app.reset();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        Restart();
        std::unique_ptr<WalkedFeature> feature = make();
        // From the same day whatever walked before, so that a seed plays the same walk alone or among the others.
        int64_t now = Tuesday10March2026 + std::uniform_int_distribution<int64_t>(0, 7 * Day)(random);
        Model model;
        std::optional<int64_t> window;
        std::optional<int64_t> last;
        std::vector<int64_t> visited;
        std::string trail;
        ++tally.walks;
        for (int step = 0; step < walk.steps; ++step) {
            ++tally.steps;
            const int kind = std::uniform_int_distribution<int>(0, 9)(random);
            if (kind < 4) {
                now += std::uniform_int_distribution<int64_t>(1, 3 * 24 * 60)(random) * Minute;
            } else if (kind < 6 && !visited.empty()) {
                const int64_t back = visited[std::uniform_int_distribution<size_t>(0, visited.size() - 1)(random)];
                now = back + std::uniform_int_distribution<int64_t>(1, 24 * 60)(random) * Minute;
            } else {
                now += std::uniform_int_distribution<int64_t>(-730 * 24 * 60, 730 * 24 * 60)(random) * Minute;
            }
            Calendar::PinDevice(now);
            Calendar::PinServer(now);
            trail += fmt::format(" {}", DayOf(now));
            SCOPED_TRACE(fmt::format("{} seed {} step {}:{}", walk.feature, walk.seed, step, trail));

            // The window that the record was last seen in, through steps that showed none: a record waits in its
            // window while the feature shows nothing (a cooldown), and leaves it only for another.
            const std::optional<int64_t> before = last;
            if (walk.realKills && random() % 3 == 0) {
                // A start that the kernel kills at a moment of its own: what it paid before its last commit is told
                // through a pipe after each commit, so that a good paid and then killed before its commit counts
                // as not paid.
                KillARealStart(*feature, random, model, before);
                ++tally.realKills;
                trail += " (killed)";
            } else if (random() % 2 == 0) {
                ++tally.kills;
            }
            Restart();
            feature->Start(*this);
            window = feature->Window();
            Count(model, before.value_or(0), feature->TakePaid());
            if (window && before && *window != *before) {
                const bool kept = model.IsKept(*window);
                model.Leave(*before, *window);
                if (kept && model.held.contains(*window)) {
                    ASSERT_EQ(feature->Holding(), model.held[*window])
                        << "the window of " << DayOf(*window) << " came back other than the clock left it";
                }
            } else if (window && before && model.held.contains(*window)) {
                ASSERT_EQ(feature->Holding(), model.held[*window]) << "a start lost what the window held";
            }
            if (!window) continue;
            last = window;
            if (std::ranges::find(visited, *window) == visited.end()) visited.push_back(*window);
            const int acts = std::uniform_int_distribution<int>(0, 3)(random);
            trail += fmt::format(" [{} in {}, {} acts]", feature->Holding(), DayOf(*window), acts);
            for (int act = 0; act < acts; ++act) {
                feature->Act(*this, random);
                Count(model, *window, feature->TakePaid());
                if (feature->Window() != window) break;
            }
            const std::optional<int64_t> after = feature->Window();
            if (after == window) {
                model.held[*window] = feature->Holding();
            } else if (after) {
                // An act took the record into the clock's window (a run that went on past its day's end, say), and
                // may have changed the window left on the way out, unseen.
                model.Leave(*window, *after);
                model.held.erase(*window);
                window = after;
                last = window;
                if (std::ranges::find(visited, *window) == visited.end()) visited.push_back(*window);
            }
        }
    }

    static void Count(Model& model, int64_t window, const std::vector<std::string>& paid) {
        for (const std::string& key : paid) {
            EXPECT_TRUE(model.paid.emplace(window, key).second)
                << "the window of " << DayOf(window) << " paid \"" << key << "\" twice";
        }
    }

    void KillARealStart(WalkedFeature& feature, std::mt19937& random, Model& model, std::optional<int64_t> before) {
        app.reset();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const int64_t killAfterMs = std::uniform_int_distribution<int64_t>(0, 400)(random);
        const uint32_t seed = random();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ends[0]);
            const auto tell = [&](int64_t window, const std::vector<std::string>& paid) {
                for (const std::string& key : paid) {
                    const std::string line = fmt::format("{} {}\n", window, key);
                    if (write(ends[1], line.data(), line.size()) < 0) _exit(2);
                }
            };
            std::mt19937 childRandom(seed);
            Restart();
            feature.Start(*this);
            tell(before.value_or(0), feature.TakePaid());
            if (const std::optional<int64_t> in = feature.Window()) {
                const std::string line = fmt::format("in {}\n", *in);
                if (write(ends[1], line.data(), line.size()) < 0) _exit(2);
            }
            for (;;) {
                const std::optional<int64_t> in = feature.Window();
                if (!in) break;
                feature.Act(*this, childRandom);
                tell(*in, feature.TakePaid());
            }
            app.reset();
            // Waits for its kill.
            for (;;) pause();
        }
        close(ends[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        std::string told;
        char buffer[512];
        for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) told.append(buffer, size_t(got));
        close(ends[0]);
        for (size_t at = 0; at < told.size();) {
            const size_t end = told.find('\n', at);
            if (end == std::string::npos) break;
            const std::string line = told.substr(at, end - at);
            const size_t space = line.find(' ');
            // What the window that the killed start played in holds is whatever it committed last: the model learns
            // it at the next start.
            if (line.starts_with("in ")) {
                model.held.erase(std::stoll(line.substr(space + 1)));
            } else {
                Count(model, std::stoll(line.substr(0, space)), {line.substr(space + 1)});
            }
            at = end + 1;
        }
    }
};

TEST_F(ClockWalkTest, EveryWindowedFeatureKeepsTheWindowsRulesOverRandomWalksOfTheClock) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The sanitizers' builds run every step several times slower: a sample of the walks.
    constexpr int Walks = 6;
#else
    constexpr int Walks = 24;
#endif
    constexpr int Steps = 30;
    if (WalkedFeatures().empty()) GTEST_SKIP() << "no feature is walked yet";
    for (const auto& [name, make] : WalkedFeatures()) {
        Tally tally;
        // VINTRAL_WALK="the elimination race" 21 plays that walk alone.
        const char* only = std::getenv("VINTRAL_WALK");
        if (only && !std::string_view(only).starts_with(name)) continue;
        for (uint32_t seed = 1; seed <= Walks; ++seed) {
            if (only && std::string_view(only) != name && std::string_view(only) != fmt::format("{} {}", name, seed)) {
                continue;
            }
            Play(make, {name, seed, Steps, seed % 4 == 0}, tally);
            if (HasFatalFailure()) return;
        }
        std::printf("[ clock walk ] %s: %d walks, %d steps, %d kills, %d of them real\n", name.c_str(), tally.walks,
                    tally.steps, tally.kills + tally.realKills, tally.realKills);
    }
}

}  // namespace
