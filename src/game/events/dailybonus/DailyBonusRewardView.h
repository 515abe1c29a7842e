#pragma once

#include "game/Game.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace vintral {

/// The part of a reward's icon on the daily bonus's board that greys the rewards that were not won.
class DailyBonusRewardView final : public Component {
public:
    /// The view of a good's icon, made from its parts the first time it is asked for.
    static Ref<DailyBonusRewardView> Of(Node& icon);

    void SetActiveState(bool active);

    /// The good's picture, which may be drawn in several parts.
    Ref<Node> rewardImage;
    Ref<ui::Image> ribbonImageImage;
    /// For free boosters only.
    Ref<ui::Image> clockImage;
    Ref<ui::Text> amountText;
    Color inactiveImageColor{0.35f, 0.35f, 0.35f, 1};
    /// The amount's lettering on a reward that was won, and on one that was not.
    Color activeAmountTextMaterial = colors::White;
    Color inactiveAmountTextMaterial{0.62f, 0.62f, 0.62f, 1};
};

}  // namespace vintral
