/*
 * Rebuilds the panel's list from scratch for each set of goods, so type 3 with amount 5 reads "3
 * x5", and places the panel before showing it.
 */
#include "game/offers/endless/EndlessStitchInfoPanel.h"

namespace vintral {

void EndlessStitchInfoPanel::SetGoods(const std::vector<EndlessStitchRemoteConfig::Good>& goods) {
    list->DestroyChildren();
    for (const EndlessStitchRemoteConfig::Good& good : goods) {
        itemTemplate(*list, fmt::format("{} x{}", good.goodType, good.amount));
    }
}

void EndlessStitchInfoPanel::Show(const Node& anchor) {
    root->SetPosition(anchor.Position());
    root->SetActive(true);
}

void EndlessStitchInfoPanel::Hide() {
    root->SetActive(false);
}

}  // namespace vintral
