/*
 * Fills the foreground container in sibling order, reusing what an earlier build left. Build first
 * empties the container through DetachRows, which parks the reusable rows under this component's
 * own node, and then brings them back with ReattachOrMake and TakePooledRow. Setup binds a row to
 * its tier afterwards, so it does not matter which pooled row serves which tier.
 */
#include "game/pass/screen/TierListBuilder.h"

#include "game/pass/model/BattlePass.h"
#include "game/pass/screen/BattlePassUITier.h"
#include "game/pass/screen/PassThemeArt.h"
#include "game/pass/screen/TierBackground.h"
#include "game/pass/screen/TierPanelController.h"

namespace vintral {
void TierListBuilder::Build(const std::shared_ptr<BattlePass>& pass, int separatorIndex, BattlePassUIManager*) {
    if (!foregroundContainer || !pass) return;
    Node& container = *foregroundContainer;
    DetachRows(container, node, [this](Node& child) {
        if (const Ref<BattlePassUITier> row = child.Get<BattlePassUITier>()) {
            pooledTierList.push_back(row);
            return true;
        }
        return (TierSeparator && &child == &TierSeparator->node) || &child == _cachedLabelRow.Get() ||
               &child == _cachedBonusBankRow.Get();
    });

    int index = 0;
    if (labelRowPrefab) {
        ReattachOrMake(_cachedLabelRow, labelRowPrefab, container);
        _cachedLabelRow->SetAsFirstSibling();
        index = 1;
    }

    const auto placeSeparator = [&](int at) {
        ReattachOrMake(TierSeparator, separatorPrefab, container);
        TierSeparator->node.SetSiblingIndex(at);
    };
    uiTierList = {};
    bool separatorPlaced = false;
    for (int i = 0; i < int(pass->Tiers.size()); ++i) {
        // Here i counts tiers and index counts siblings. With captions and a separatorIndex of 2,
        // tiers 0 and 1 take places 1 and 2, the separator 3 and tier 2 place 4.
        if (separatorIndex >= 0 && separatorIndex == i && separatorPrefab) {
            placeSeparator(index++);
            separatorPlaced = true;
        }
        const Ref<BattlePassUITier> row = TakePooledRow(pooledTierList, tierPrefab, container);
        row->node.SetSiblingIndex(index++);
        uiTierList.push_back(row);
        row->Setup(pass, i);
    }
    // When the pass has no locked tier, separatorIndex equals the number of tiers, which the loop
    // never meets.
    if (separatorIndex >= 0 && !separatorPlaced && separatorPrefab) {
        placeSeparator(container.ChildCount());
        TierSeparator->node.SetAsLastSibling();
    }
    if (TierSeparator) {
        if (const BattlePassThemeData* theme = PassThemeVisuals(pass.get())) TierSeparator->ApplyTheme(*theme);
    }
    if (bonusBankForegroundPrefab) {
        ReattachOrMake(_cachedBonusBankRow, bonusBankForegroundPrefab, container);
        // A separator put at the end did not advance index, so this row goes in ahead of it.
        _cachedBonusBankRow->SetSiblingIndex(index);
    }
}

}  // namespace vintral
