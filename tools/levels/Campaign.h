#pragma once

#include <filesystem>
#include <string>

/// What the game's own lists say about each level id, and where a level's files are.
namespace levels {

enum class Tier { Starter, Introducing, Normal, Hard, VeryHard };

/// Shares of the naive player's wins, in per cent, both ends included.
struct WinRange {
    int least = 0;
    int most = 100;
    bool Holds(double wins) const { return wins >= least && wins <= most; }
};

struct TierRules {
    Tier tier;
    std::string_view name;
    WinRange eachLevel;
    WinRange median;
};

inline constexpr TierRules Tiers[] = {
    {Tier::Starter, "first ten", {90, 100}, {}},   {Tier::Introducing, "introducing", {60, 100}, {}},
    {Tier::Normal, "normal", {15, 100}, {45, 75}}, {Tier::Hard, "hard", {}, {15, 35}},
    {Tier::VeryHard, "very hard", {}, {0, 15}},
};

/// Every solution makes do with these.
inline constexpr int BasicSlots = 5;

int LevelCount();
const TierRules& TierOf(int id);
/// The slots that a player has unlocked by then, beyond the basic ones.
int ExtraSlotsAt(int id);

/// A path from the root of the repository.
std::filesystem::path ProjectFile(std::string_view path);
std::filesystem::path LevelPath(int id);
std::filesystem::path SolutionPath(int id);
/// These fail the job when they cannot.
std::string ReadText(const std::filesystem::path& file);
void WriteText(const std::filesystem::path& file, std::string_view text);

}  // namespace levels
