#pragma once

#include "game/menus/fail/FailPlaces.h"

namespace vintral {

class BattlePassBundleItem;

/// The pass's card on the slider of a lost level's popups: the shop's pass card, shown while the premium of an active
/// pass is on sale.
class BattlePassRescueCard final : public RescueCard {
public:
    /// None on the plainer offer to play on, which sells the bundle alone.
    static Ref<RescueCard> Build(const RescueCardPages& pages);

    bool IsOffered() override;
    void SetExtraInfoTagText(const std::string& first, const std::string& second) override;

private:
    Ref<BattlePassBundleItem> item;
};

}  // namespace vintral
