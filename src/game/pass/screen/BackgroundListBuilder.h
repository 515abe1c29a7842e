#pragma once

#include <functional>
#include <vector>

#include "game/Game.h"

namespace vintral {

class BattlePass;
class BackgroundSeperator;
class LabelRowBackground;
class TierBackground;

/// Builds the back layer of the ladder: a caption row, a row for each tier, the bonus bank's row and the line that
/// marks the first locked tier. Tier rows are kept for the next build.
class BackgroundListBuilder final : public Component {
public:
    template <class T>
    using Template = std::function<Ref<T>(Node& parent)>;

    void Build(const BattlePass& pass, bool includeLabelRow);

    Template<TierBackground> backgroundRowPrefab;
    Template<LabelRowBackground> labelRowPrefab;
    Template<BackgroundSeperator> backgroundSeparatorPrefab;
    Template<Node> bonusBankBackgroundPrefab;
    Ref<Node> backgroundContainer;
    Ref<BackgroundSeperator> backgroundSeparator;
    std::vector<Ref<TierBackground>> pooledRows;

private:
    Ref<LabelRowBackground> _cachedLabelRow;
    Ref<Node> _cachedBonusBankRow;
};

}  // namespace vintral
