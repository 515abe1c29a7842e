// The game killed for real, at random moments of wins, purchases and the landings between them, headless and in a
// real window, loses no win whose coins it kept, and finishes no receipt whose goods it has not granted.

#include <cstdlib>
#include <filesystem>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/host/Folders.h"
#include "engine/json/Json.h"
#include "support/Program.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

constexpr int StartLevelIndex = 11;
constexpr int StartCoins = 400;
constexpr int WinCoins = 40;
constexpr int PackCoins = 1000;
constexpr auto Pack = "qdx.tamsel.coins.1";

/// Levels that one tap wins, each followed by a pack of coins that nobody waited for, as a slow payment arrives. The
/// button quest, whose cards would pay coins of their own, and the win streak, whose needles would win a level before
/// its tap, are off.
constexpr auto Settings =
    "config button_quest_remote_config {\"enabled\": false}\n"
    "config consecutive_win_remote_config {\"consecutiveWinEnabled\": false}\n"
    "config x2_claim_active_level 999999\n"
    "every-level row 0; fabric 0x3\n";

/// How the game is played between two kills.
struct Way {
    /// Options of vintral-playtest: `--window` draws in a real window on the display, as the game does.
    std::string_view options;
    /// Each win goes back to the main menu and through its landing, rather than on to the next level.
    bool throughMenu = false;
    /// A round is killed at a random moment up to this many seconds after its start.
    float longestRound = 0.9f;
};

struct Tally {
    int kills = 0;
    int wins = 0;
    int purchases = 0;
};

class Player {
public:
    Player(const fs::path& folder, const Way& way) : _folder(folder), _way(way) {
        fs::create_directories(folder / "data");
        // Through the main menu, no booster is unlocked and no mechanic introduced, whose popups would stand between
        // Play and the board, and the cards, which pay coins for their albums, are off.
        constexpr auto ThroughMenu =
            "config booster_unlock_levels {\"values\": [1000, 1001, 1002]}\n"
            "config JSONIdsOfTheNewMechanics {\"values\": []}\n"
            "config collection_remote_config {\"isEnabled\": false}\n";
        Paths::WriteFile(
            folder / "settings.inc",
            std::string(way.throughMenu ? ThroughMenu : "config home_screen_land_value 999999\n") + Settings);
        Paths::WriteFile(folder / "look.play",
                         "include settings.inc\nstart\nuntil scene 2\nwait 1\nprint prefs\nquit\n");
        // A popup of the level may stand over the board that the main menu opens.
        std::string play = "include settings.inc\nstart\nmaybe until board\ndismiss\nuntil board\n";
        for (int level = 0; level < 300; ++level) {
            // Through the menu, `until board` takes the landing's popups away and presses Play.
            play += fmt::format(
                "play 0\nuntil button continueButton\ntap button continueButton\nwait 3\ndismiss\nuntil board\n"
                "store deliver {}\nwait 0.2\n",
                Pack);
        }
        Paths::WriteFile(folder / "play.play", play);
        // The first showings of the profile and the pass would wait under their masks for a tap on their buttons.
        Paths::WriteFile(folder / "setup.play",
                         fmt::format("include settings.inc\nat-level {}\npref HasSeenProfileTutorial int 1\n"
                                     "pref BattlePassTutorialShown int 1\npref BattlePassInfoPanelForceShown int 1\n",
                                     StartLevelIndex + 1));
        EXPECT_EQ(Run("setup.play").status, 0);
    }

    /// Plays until it is killed, `seconds` after it was started.
    bool PlayAndKill(double seconds) {
        const ProgramRun run = Run("play.play", fmt::format("timeout -s KILL {:.3f} ", seconds));
        // It plays for longer than that, unless something stops it.
        EXPECT_EQ(run.status, 137) << run.output;
        return run.status == 137;
    }

    /// The save as the next start finds it, once what it left over has been handed out.
    Json Look() {
        const ProgramRun run = Run("look.play");
        EXPECT_EQ(run.status, 0) << run.output;
        const size_t line = run.output.find('{');
        return Json::Parse(line == std::string::npos ? "{}" : run.output.substr(line));
    }

private:
    ProgramRun Run(std::string_view script, std::string_view before = "") {
        return RunInShell(fmt::format("cd '{}' && {}{} {} --data-dir data {}", _folder.string(), before,
                                      ProgramPath("vintral-playtest"), _way.options, script));
    }

    fs::path _folder;
    Way _way;
};

int Int(const Json& prefs, std::string_view key, int fallback) {
    const Json* value = prefs.Find(key);
    return value ? value->AsInt().value_or(-1) : fallback;
}

/// Kills each of four players 28 times, and looks at the save after each kill.
void KillAndLook(const Way& way) {
    constexpr int Players = 4;
    constexpr int Rounds = 28;
    const fs::path folder = Folders::MakeTemporary();
    std::vector<Tally> tallies(Players);
    std::vector<std::thread> threads;
    for (int number = 0; number < Players; ++number) {
        threads.emplace_back([&, number] {
            Player player(folder / std::to_string(number), way);
            RandomGenerator random(number + 1);
            Tally& tally = tallies[number];
            for (int round = 0; round < Rounds; ++round) {
                tally.kills += player.PlayAndKill(random.Range(0.15f, way.longestRound));
                const Json prefs = player.Look();
                const int wins = Int(prefs, "LevelNumber", 0) - StartLevelIndex;
                const Json* ledger = prefs.Find("appstore_ledger");
                const Json store = Json::Parse(ledger ? ledger->AsText() : R"({"transactionCount": 0})");
                const int paid = store["transactionCount"].AsInt().value_or(-1);
                const Json* open = store.Find("unfinished");
                EXPECT_TRUE(!open || open->Items().empty()) << "player " << number << ", round " << round;
                EXPECT_EQ(Int(prefs, "CoinCount", StartCoins), StartCoins + WinCoins * wins + PackCoins * paid)
                    << "player " << number << ", round " << round << ": " << wins << " wins, " << paid << " purchases";
                EXPECT_EQ(Int(prefs, "consecutiveWinCount", 0), wins);
                tally.wins = wins;
                tally.purchases = paid;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    fs::remove_all(folder);

    Tally total;
    for (const Tally& tally : tallies) {
        total.kills += tally.kills;
        total.wins += tally.wins;
        total.purchases += tally.purchases;
    }
    fmt::print("{} kills, {} wins, {} purchases\n", total.kills, total.wins, total.purchases);
    EXPECT_GT(total.kills, 100);
    // Kills that all came before the first win would prove nothing.
    EXPECT_GT(total.wins, Players);
}

}  // namespace

// Under the sanitizers the game starts several times slower, so a round lasts long enough to reach a win: beside the
// sanitizers' other tests on eight processors, rounds of up to 3 s reached 1 win in 112. Through the main menu a win
// waits for the menu and its landing too, which beside those tests took longer than 3 s in most rounds.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr float LongestPlainRound = 6;
constexpr float LongestMenuRound = 8;
#else
constexpr float LongestPlainRound = 0.9f;
constexpr float LongestMenuRound = 3;
#endif

TEST(KillTest, AWinOrAPurchaseIsKeptWholeOrNotAtAll) {
    KillAndLook({.longestRound = LongestPlainRound});
}

TEST(KillTest, ThroughTheMainMenuAndItsLanding) {
    KillAndLook({.throughMenu = true, .longestRound = LongestMenuRound});
}

/// scripts/test-window plays it on a virtual display.
TEST(KillTest, InARealWindow) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "it needs a display";
    KillAndLook({.options = "--window", .throughMenu = true, .longestRound = 4});
}
