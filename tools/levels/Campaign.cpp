/*
 * Sorts level ids into tiers by the game's built-in lists, and turns ids into paths of level and
 * solution files. TierOf asks Classify for the tier and gives back its row of Tiers, win ranges
 * included. ReadText and WriteText turn a failed file call into playtest::Fail, so their callers
 * have no result to check.
 */
#include "levels/Campaign.h"

#include "engine/core/Lists.h"
#include "engine/core/Paths.h"
#include "game/foundation/config/BuiltInLists.h"
#include "playtest/Failure.h"

using namespace engine;
using namespace vintral::BuiltInLists;

namespace levels {
namespace {

constexpr int LastStarter = 10;

// The order of the tests settles overlaps: id 10 is Starter whatever the lists say, and an id on
// both the hard and the very hard list is VeryHard.
Tier Classify(int id) {
    if (id <= LastStarter) return Tier::Starter;
    if (Contains(manualMechanicIds, id)) return Tier::Introducing;
    if (Contains(DefaultVeryHardLevelList, id)) return Tier::VeryHard;
    return Contains(DefaultHardLevelList, id) ? Tier::Hard : Tier::Normal;
}

}  // namespace

int LevelCount() {
    return Count(DefaultLevelFunnelList);
}

// The search result is dereferenced as it is, so every Tier that Classify can give needs its row
// in Tiers.
const TierRules& TierOf(int id) {
    return *std::ranges::find(Tiers, Classify(id), &TierRules::tier);
}

// The unlocking level itself counts: with unlocks at 12, 20 and 30, id 20 has 2 extra slots and id
// 19 has 1.
int ExtraSlotsAt(int id) {
    return static_cast<int>(std::ranges::count_if(manualLevelSlotBoxCounts, [id](int unlock) { return unlock <= id; }));
}

std::filesystem::path ProjectFile(std::string_view path) {
    return (Paths::Asset("..") / path).lexically_normal();
}

std::filesystem::path LevelPath(int id) {
    return Paths::Asset(fmt::format("levels/{}.json", id));
}

std::filesystem::path SolutionPath(int id) {
    return ProjectFile(fmt::format("tests/solutions/{}.txt", id));
}

std::string ReadText(const std::filesystem::path& file) {
    const std::optional<std::string> text = Paths::ReadFile(file);
    if (!text) playtest::Fail("cannot read {}", file.string());
    return *text;
}

void WriteText(const std::filesystem::path& file, std::string_view text) {
    if (!Paths::WriteFile(file, text)) playtest::Fail("cannot write {}", file.string());
}

}  // namespace levels
