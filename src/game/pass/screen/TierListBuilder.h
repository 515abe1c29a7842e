#pragma once

#include <functional>
#include <vector>

#include "game/Game.h"

namespace vintral {

class BattlePass;
class BattlePassUIManager;
class BattlePassUITier;
class LockedTierSeperator;

/// Builds the front layer of the ladder: the captions, a row for each tier with the padlock before the first locked
/// one, and the bonus bank's row. Tier rows are kept for the next build.
class TierListBuilder final : public Component {
public:
    template <class T>
    using Template = std::function<Ref<T>(Node& parent)>;

    void Build(const std::shared_ptr<BattlePass>& pass, int separatorIndex, BattlePassUIManager* uiManager);

    Ref<Node> foregroundContainer;
    Template<Node> labelRowPrefab;
    Template<BattlePassUITier> tierPrefab;
    Template<LockedTierSeperator> separatorPrefab;
    Template<Node> bonusBankForegroundPrefab;
    Ref<LockedTierSeperator> TierSeparator;
    std::vector<Ref<BattlePassUITier>> pooledTierList;
    std::vector<Ref<BattlePassUITier>> uiTierList;

private:
    Ref<Node> _cachedLabelRow;
    Ref<Node> _cachedBonusBankRow;
};

}  // namespace vintral
