/*
 * Lays out the rows behind a pass's tiers: an optional label row, one row for each tier, then the
 * bonus bank row and a separator if they have prefabs. Each build first detaches the rows of the
 * last one and then takes them up again, tier rows from `pooledRows` and the single rows from
 * their cached references.
 */
#include "game/pass/screen/BackgroundListBuilder.h"

#include "game/pass/model/BattlePass.h"
#include "game/pass/screen/PassThemeArt.h"
#include "game/pass/screen/TierBackground.h"
#include "game/pass/screen/TierPanelController.h"

namespace vintral {
void BackgroundListBuilder::Build(const BattlePass& pass, bool includeLabelRow) {
    if (!backgroundContainer) return;
    Node& container = *backgroundContainer;
    // Answers true for the rows this builder reuses. Tier rows enter the pool during this call, so
    // it must come before the loop that takes them out.
    DetachRows(container, node, [this](Node& child) {
        if (const Ref<TierBackground> row = child.Get<TierBackground>()) {
            pooledRows.push_back(row);
            return true;
        }
        return (backgroundSeparator && &child == &backgroundSeparator->node) ||
               (_cachedLabelRow && &child == &_cachedLabelRow->node) || &child == _cachedBonusBankRow.Get();
    });
    const BattlePassThemeData* theme = PassThemeVisuals(&pass);

    const int labelCount = includeLabelRow && labelRowPrefab ? 1 : 0;
    if (labelCount == 1) {
        ReattachOrMake(_cachedLabelRow, labelRowPrefab, container);
        _cachedLabelRow->node.SetAsFirstSibling();
        if (theme) _cachedLabelRow->ApplyTheme(*theme);
    }

    // Counts the reached tiers one by one instead of stopping at the first not reached, so their
    // order does not matter.
    const int unlockedCount =
        int(std::ranges::count_if(pass.Tiers, [&](const BattlePassTier& tier) { return pass.IsReached(tier); }));
    for (int tierIdx = 0; tierIdx < int(pass.Tiers.size()); ++tierIdx) {
        const Ref<TierBackground> row = TakePooledRow(pooledRows, backgroundRowPrefab, container);
        // Leaves room for the label row: with one, tier 0 sits at index 1, without it at 0.
        row->node.SetSiblingIndex(labelCount + tierIdx);
        row->Initialize(pass.PassId(), tierIdx, unlockedCount);
    }

    if (bonusBankBackgroundPrefab) {
        ReattachOrMake(_cachedBonusBankRow, bonusBankBackgroundPrefab, container);
        _cachedBonusBankRow->SetAsLastSibling();
    }
    if (backgroundSeparatorPrefab) {
        ReattachOrMake(backgroundSeparator, backgroundSeparatorPrefab, container);
        // Comes after the bank row has been made last, so the separator ends up below it.
        backgroundSeparator->node.SetAsLastSibling();
        if (theme) backgroundSeparator->ApplyTheme(*theme);
    }
}

}  // namespace vintral
