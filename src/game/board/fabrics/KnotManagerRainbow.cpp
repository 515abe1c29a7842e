// Choosing a level's rainbow blocks, and keeping its colours in balance when one opens.

#include <numeric>

#include "engine/core/Random.h"
#include "game/board/fabrics/KnotHandlerData.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/boosters/needle/MagicNeedleHandler.h"
#include "game/foundation/config/LocalRemoteManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/levels/format/LevelContext.h"
#include "game/levels/format/RainbowFabricRemoteConfig.h"
#include "game/popups/framework/PopUpManager.h"
#include "game/popups/level/NewMechanicPopUp.h"

namespace vintral {
namespace {

std::optional<RainbowFabricDifficultyConfig> RulesForThisLevel(const RainbowFabricRemoteConfig& config) {
    return config.GetDifficultyConfig(CurrentDifficultyId());
}

/// How many blocks this try gets, of `total` places.
int DrawBlockCount(const RainbowFabricRemoteConfig& config, int tryCount, int defaultCount, int total) {
    // The percentage system ignores the try count passed in and goes by the saved one, which
    // GenerateRandomRainbowFabric may have just raised.
    if (config.usePercentageBasedSystem) tryCount = PlayerData::RainbowFabricTryCount.Get();
    const auto rules = RulesForThisLevel(config);
    // The result points into rules, so rules has to stay in scope for as long as rule is used.
    // Passing a temporary would leave it dangling.
    const RainbowKnotTryData* rule = KnotManager::FindTryDataClampToLast(rules ? &*rules : nullptr, tryCount);
    if (!rule) return defaultCount;
    // A lost roll gives no blocks whatever, so the level's default count is not added either.
    if (Random::Value() > rule->rainbowKnotChance) return 0;

    // A negative minimum becomes 0, and a maximum below the minimum is raised to it, so the range
    // cannot be inverted.
    const int fewest = std::max(rule->minRainbowKnotCount, 0);
    const int most = std::max(rule->maxRainbowKnotCount, fewest);
    const int drawn = Random::Range(std::min(fewest, total), std::min(most, total) + 1);
    // The default count comes on top of the draw. With 5 places, a draw of 4 and a default of 2
    // make 6, which is cut to 5.
    return std::min(drawn + std::min(defaultCount, total), total);
}

}  // namespace

int KnotManager::GetTotalRainbowFabricCount() {
    // Zero doubles as "not counted yet", so a level without rainbow blocks is counted again on
    // each call. Once the sum is above zero it is kept, and later changes to the indexes do not
    // show in it.
    if (_rainbowFabricCount != 0) return _rainbowFabricCount;
    for (const Ref<KnotHandler>& handler : GetKnotHandlers()) {
        _rainbowFabricCount += Count(handler->GetData()->rainbowFabricIndexes);
    }
    return _rainbowFabricCount;
}

void KnotManager::GenerateRandomRainbowFabric() {
    // Marks the work as done before anything else, so a second call does nothing even if the first
    // one returned early.
    if (std::exchange(_notAgainGenerateRainbowFabric, true)) return;

    const auto config = RemoteManager::ReadRecord<RainbowFabricRemoteConfig>();
    const auto rules = RulesForThisLevel(config);
    const float lastProgress = 100 - PlayerData::LastRemainingLevelPercentageValue.Get();
    // With 30 percent left last time, progress is 70, which passes a threshold of 60 and adds a
    // try. This comes before the unlock check, so tries add up even while the feature is locked or
    // off.
    if (rules && config.usePercentageBasedSystem && lastProgress > rules->completionPercentageThreshold) {
        PlayerData::RainbowFabricTryCount.Add(1);
    }

    const int tries = PlayerData::LevelTryCount.Get();
    const int level = PlayerData::LevelNumber();
    if (!config.enabled || config.unlockLevel > level) return;

    const bool isTutorialLevel = config.unlockLevel == level && config.tutorialIsActive;
    if (const auto popups = PopUpManager::Instance(); popups && isTutorialLevel && tries == 0) {
        popups->GetNewMechanicPopUp()->SetRainbowFabricTutorialActive();
    }
    const int defaultCount = CurrentLevelOverride().defaultRainbowKnotCount;
    const bool hasRule = rules && FindTryDataClampToLast(&*rules, tries);
    // Leaving here keeps the indexes already in the level's data. Going on would clear them, even
    // if no block were then drawn.
    if (!isTutorialLevel && !hasRule && defaultCount == 0 && !config.usePercentageBasedSystem) return;

    Records records;
    // The records are shared with the fabrics, so the indexes written into them below are what
    // CheckRainbowFabricIndexes finds afterwards.
    for (const Ref<KnotHandler>& handler : GetKnotHandlers()) records.push_back(handler->GetData());
    ApplyRainbowFabricIndexesEvenly(records, tries, config, level, isTutorialLevel, defaultCount, true);
    for (const Ref<KnotHandler>& handler : GetKnotHandlers()) {
        handler->CheckRainbowFabricIndexes(config.spriteIndex, config.useQuestionKnotStyle);
    }
}

void KnotManager::ApplyRainbowFabricIndexesEvenly(const Records& records, int tryCount,
                                                  const RainbowFabricRemoteConfig& config, int levelIndex,
                                                  bool isTutorialLevel, int defaultRainbowKnotCount,
                                                  bool randomizeRemainderOrder) {
    std::vector<std::vector<int>> candidates;
    int total = 0;
    for (const Ref<KnotHandlerData>& record : records) {
        // Clearing comes before the exits below, so a call that hands out nothing still leaves the
        // records without rainbow blocks.
        record->rainbowFabricIndexes.clear();
        total += Count(candidates.emplace_back(BuildCandidates(record->gridHeight)));
    }
    // A levelIndex below 1 skips the unlock check, but not the enabled one.
    if (!config.enabled || (levelIndex >= 1 && config.unlockLevel > levelIndex) || total == 0) return;

    const int count = isTutorialLevel && tryCount == 0
                          ? std::clamp(config.tutorialRainbowKnotCount, 0, total)
                          : DrawBlockCount(config, tryCount, defaultRainbowKnotCount, total);
    DistributeEvenly(records, std::move(candidates), count, randomizeRemainderOrder);
}

std::vector<int> KnotManager::BuildCandidates(int gridHeight) {
    constexpr int Block = KnotsParent::RowsInBlock;
    std::vector<int> rows;
    // The first block is left out, and so is whatever block reaches the end of the grid. Supposing
    // blocks of 3 rows, a height of 12 gives 3 and 6, since 9 + 3 is not below 12. A short grid
    // gives an empty list.
    for (int row = Block; row + Block < gridHeight; row += Block) rows.push_back(row);
    return rows;
}

const RainbowKnotTryData* KnotManager::FindTryDataClampToLast(const RainbowFabricDifficultyConfig* diffConfig,
                                                              int tryCount) {
    if (!diffConfig) return nullptr;
    const RainbowKnotTryData* inForce = nullptr;
    for (const RainbowKnotTryData& rule : diffConfig->rainbowKnotData) {
        // Picks the highest threshold that has been reached. With rules for 0, 3 and 5 tries, try
        // 4 uses the rule for 3 and try 9 the one for 5. Of equal thresholds the first listed
        // wins, and if none is reached the result is null.
        if (rule.activeTryCount > tryCount) continue;
        if (!inForce || rule.activeTryCount > inForce->activeTryCount) inForce = &rule;
    }
    return inForce;
}

void KnotManager::DistributeEvenly(const Records& records, std::vector<std::vector<int>> candidatesPerHandler,
                                   int pickCount, bool randomizeRemainderOrder) {
    const int fabrics = Count(records);
    if (pickCount < 1 || fabrics == 0) return;

    // Only decides which fabrics get one block more when the count does not divide evenly.
    // Unshuffled, the extras go to the first ones.
    std::vector<int> order(fabrics);
    std::iota(order.begin(), order.end(), 0);
    if (randomizeRemainderOrder) Random::Shuffle(order);

    int unmet = pickCount;
    const auto place = [&](int fabric, int candidate) {
        std::vector<int>& chosen = records[fabric]->rainbowFabricIndexes;
        // Taking the row out of the candidates keeps it from being chosen twice.
        chosen.push_back(TakeAt(candidatesPerHandler[fabric], candidate));
        std::ranges::sort(chosen);
        --unmet;
    };
    for (int i = 0; i < fabrics; ++i) {
        // Seven blocks over three fabrics give quotas of 3, 2 and 2, the 3 going to the fabric
        // that comes first in order.
        const int quota = pickCount / fabrics + (IndexOf(order, i) < pickCount % fabrics ? 1 : 0);
        if (quota > 0) Random::Shuffle(candidatesPerHandler.at(i));
        for (int n = 0; n < quota && !candidatesPerHandler[i].empty(); ++n) place(i, 0);
    }
    if (unmet == 0) return;

    // What a short fabric could not take goes round the others.
    for (std::vector<int>& spare : candidatesPerHandler) Random::Shuffle(spare);
    // A run of misses as long as the number of fabrics means that no candidates are left, which
    // ends the loop with some blocks unplaced. With 6 blocks, three fabrics and the first one
    // empty, 2 are unmet: the first is a miss, and the other two take one more each.
    for (int i = 0, misses = 0; unmet > 0 && misses < fabrics; i = (i + 1) % fabrics) {
        misses = candidatesPerHandler[i].empty() ? misses + 1 : 0;
        if (misses == 0) place(i, Count(candidatesPerHandler[i]) - 1);
    }
}

bool KnotManager::InstanceChangeKnotIdForRainbowFabric(int initialKnotId, int targetBobbinId) {
    // Goes over the whole level before InPullOrder sorts the fabrics by their target index.
    for (const Ref<KnotHandler>& handler : _knotHandlers) handler->CalculateRainbowFabric(initialKnotId, true, false);

    const bool magicNeedleIsFinish = *MagicNeedleHandler::MagicNeedleIsFinish;
    FabricList donor;
    for (const Ref<KnotHandler>& handler : InPullOrder(_knotHandlers, !magicNeedleIsFinish)) {
        // Only the first fabric in pull order with at least a full block counted becomes the
        // donor. If there is none, the list stays empty, no share results and the method returns
        // false.
        if (handler->CalculateRainbowFabric(targetBobbinId, true, false) < KnotsParent::KnotsInBlock) continue;
        donor.push_back(handler);
        break;
    }
    // Two blocks are taken as already present, so the donor counts on only until its run plus
    // those two reaches bobbinRopeCount.
    ExtendRuns(donor, 2 * KnotsParent::KnotsInBlock, LocalRemoteManager::Instance()->bobbinRopeCount,
               [&](KnotHandler& handler, bool isForce) {
                   return handler.CalculateRainbowFabric(initialKnotId, false, isForce);
               });

    bool changed = false;
    for (const Share& share : GetKnotDistributionForRainbowFabric(donor)) {
        // There is at most one donor and so at most one share, which is why the result can simply
        // be assigned.
        changed = share.handler->ChangeColorForRainbowFabric(share.count, initialKnotId, targetBobbinId);
    }
    return changed;
}

}  // namespace vintral
