// The game killed for real, at random moments of wins and purchases, loses no win whose coins it kept, and finishes
// no receipt whose goods it has not granted.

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

/// Levels that one tap wins, one after another without the main menu, each followed by a pack of coins that nobody
/// waited for, as a slow payment arrives. The button quest, whose cards would pay coins of their own, and the win
/// streak, whose needles would win a level before its tap, are off.
constexpr auto Settings =
    "config home_screen_land_value 999999\n"
    "config button_quest_remote_config {\"enabled\": false}\n"
    "config consecutive_win_remote_config {\"consecutiveWinEnabled\": false}\n"
    "config x2_claim_active_level 999999\n"
    "every-level row 0; fabric 0x3\n";

struct Tally {
    int kills = 0;
    int wins = 0;
    int purchases = 0;
};

class Player {
public:
    explicit Player(const fs::path& folder) : _folder(folder) {
        fs::create_directories(folder / "data");
        Paths::WriteFile(folder / "settings.inc", Settings);
        Paths::WriteFile(folder / "look.play",
                         "include settings.inc\nstart\nuntil scene 2\nwait 1\nprint prefs\nquit\n");
        // A popup of the level may stand over the board that the main menu opens.
        std::string play = "include settings.inc\nstart\nmaybe until board\ndismiss\nuntil board\n";
        for (int level = 0; level < 300; ++level) {
            play += fmt::format(
                "play 0\nuntil button continueButton\ntap button continueButton\nwait 3\ndismiss\nuntil board\n"
                "store deliver {}\nwait 0.2\n",
                Pack);
        }
        Paths::WriteFile(folder / "play.play", play);
        Paths::WriteFile(folder / "setup.play",
                         fmt::format("include settings.inc\nat-level {}\n", StartLevelIndex + 1));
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
        return RunInShell(fmt::format("cd '{}' && {}{} --data-dir data {}", _folder.string(), before,
                                      ProgramPath("vintral-playtest"), script));
    }

    fs::path _folder;
};

int Int(const Json& prefs, std::string_view key, int fallback) {
    const Json* value = prefs.Find(key);
    return value ? value->AsInt().value_or(-1) : fallback;
}

}  // namespace

TEST(KillTest, AWinOrAPurchaseIsKeptWholeOrNotAtAll) {
    constexpr int Players = 4;
    constexpr int Rounds = 28;
    const fs::path folder = Folders::MakeTemporary();
    std::vector<Tally> tallies(Players);
    std::vector<std::thread> threads;
    for (int number = 0; number < Players; ++number) {
        threads.emplace_back([&, number] {
            Player player(folder / std::to_string(number));
            RandomGenerator random(number + 1);
            Tally& tally = tallies[number];
            for (int round = 0; round < Rounds; ++round) {
                tally.kills += player.PlayAndKill(random.Range(0.15f, 0.9f));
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
}
