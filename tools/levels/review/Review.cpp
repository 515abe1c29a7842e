/*
 * Holds the shipped campaign to its rules, reading levels and solutions from their files.
 * CheckLevel takes one level through inspection, popup, obstacle and solution; CheckTeaching looks
 * across all levels at where obstacles appear; CheckDifficulty judges grades that the caller has
 * gathered. They share the pairing of manualMechanicIds with Obstacles() by place, whose sizes
 * CheckTeaching compares. A broken rule throws through Fail.
 */
#include "levels/review/Review.h"

#include "engine/core/Lists.h"
#include "game/boosters/BoosterManager.h"
#include "game/foundation/config/BuiltInLists.h"
#include "game/levels/format/LevelKinds.h"
#include "game/popups/level/MechanicControl.h"
#include "levels/Campaign.h"
#include "levels/play/Trials.h"
#include "levels/review/Inspection.h"

using namespace engine;
using namespace vintral;
using namespace vintral::BuiltInLists;
using playtest::Fail;

namespace levels {
namespace {

constexpr int FewestReturns = 5;

void CheckPopup(const Level& level, const Obstacle& obstacle) {
    // The popup's entry is matched by its videoClip, which must equal the obstacle's name; its
    // description is then the text to wait for on the level.
    const auto control = std::ranges::find(MechanicControls(), obstacle.name, &MechanicControl::videoClip);
    if (control == MechanicControls().end()) Fail("the new-mechanic popup has no entry for {}", obstacle.name);
    Sitting(level, Sitting::Slots::Unlocked).AwaitPopup(control->description);
}

/// A hard level, or one that unlocks a booster or a slot, or teaches the rainbow yarn.
bool IsBusyLevel(int id) {
    return Contains(DefaultHardLevelList, id) || Contains(DefaultVeryHardLevelList, id) ||
           Contains(manualBoosterUnlockLevels, id) || Contains(manualLevelSlotBoxCounts, id) ||
           id == BoosterManager::RainbowYarnTutorialJsonId;
}

double Median(std::vector<int> values) {
    std::ranges::sort(values);
    // The two places coincide for an odd count: 3 values use place 1 twice. For 4 values they are
    // 1 and 2, so 10, 20, 25, 90 give 22.5, and dividing by 2.0 keeps the half.
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2.0;
}

}  // namespace

void CheckNewObstacle(const Level& level) {
    const int index = IndexOf(manualMechanicIds, level.id);
    if (index < 0) return;
    const Obstacle& obstacle = Obstacles()[index];
    if (obstacle.role != Obstacle::Role::Bars) return;
    const Level without = WithoutObstacle(level, obstacle);
    int wins = 0;
    bool isIgnored = true;
    ForEachNaiveWin(without, [&](const Solution& win) {
        ++wins;
        isIgnored = Repeats(level, win);
        // False at the first win that fails with the obstacle in place. The walk has to end there,
        // because another win would overwrite isIgnored.
        return isIgnored;
    });
    // Tested first: with no wins isIgnored is still true from its start, and would blame the
    // obstacle for a level that was never won.
    if (wins == 0) Fail("without the {} the naive player never wins", obstacle.name);
    if (isIgnored)
        Fail("the {} does not matter: each of {} naive wins without it wins with it too", obstacle.name, wins);
}

Level ShippedLevel(int id) {
    return {id, ReadText(LevelPath(id))};
}

void CheckLevel(int id) {
    const Level level = ShippedLevel(id);
    Inspect(level);
    if (const int index = IndexOf(manualMechanicIds, id); index >= 0) CheckPopup(level, Obstacles()[index]);
    CheckNewObstacle(level);
    Prove(level, ReadText(SolutionPath(id)));
}

void CheckTeaching() {
    if (manualMechanicIds.size() != Obstacles().size()) Fail("manualMechanicIds needs one level for each obstacle");
    // Indexed by level id and then by obstacle. Ids start at 1, so row 0 stays empty. Filling the
    // table once spares reading the files again for each obstacle.
    std::vector<std::vector<bool>> has(LevelCount() + 1);
    for (int id = 1; id <= LevelCount(); ++id) {
        const Level level = ShippedLevel(id);
        for (const Obstacle& obstacle : Obstacles()) has[id].push_back(HasObstacle(level, obstacle));
    }
    // Walls outline nearly every board, so they alone make no mix.
    const auto isMixed = [&](int id, int i) {
        for (int other = 0; other < Count(Obstacles()); ++other) {
            if (other != i && has[id][other] && Obstacles()[other].oId != LevelKind::Wall) return true;
        }
        // Reached when nothing but walls, if anything, stands beside obstacle i. That is no mix,
        // unless i is itself a wall, which is let off the rule.
        return Obstacles()[i].oId == LevelKind::Wall;
    };
    for (int i = 0; i < Count(Obstacles()); ++i) {
        const Obstacle& obstacle = Obstacles()[i];
        const int introduction = manualMechanicIds[i];
        // IndexOf gives a single place, so when two obstacles name the same level at least one of
        // them differs from it and fails.
        if (IsBusyLevel(introduction) || IndexOf(manualMechanicIds, introduction) != i) {
            Fail("level {} has something else to show than {}", introduction, obstacle.name);
        }
        int returns = 0;
        for (int id = introduction + 1; id <= LevelCount(); ++id) returns += has[id][i] && isMixed(id, i);
        if (returns < FewestReturns) Fail("{} comes back among others in only {} levels", obstacle.name, returns);
    }
}

void CheckDifficulty(const Grades& grades) {
    bool holds = true;
    for (const TierRules& rules : Tiers) {
        std::vector<int> wins;
        for (const auto& [id, share] : grades) {
            if (TierOf(id).tier == rules.tier) wins.push_back(share);
        }
        const double median = Median(wins);
        const auto [least, most] = std::ranges::minmax(wins);
        fmt::print("{:12} {:3} levels, {} to {} %, median {} %\n", rules.name, wins.size(), least, most, median);
        // Gathered rather than failed at once, so that the figures of all tiers are printed before
        // the job fails.
        holds &= rules.median.Holds(median);
    }
    if (!holds) Fail("a median is out of its range");
}

}  // namespace levels
