#pragma once

#include "game/kit/Ui.h"
#include "game/menus/fail/Stakes.h"

namespace vintral {

/// Shows, in pictures and in words, what the player is about to lose.
class StakesView final : public Component {
public:
    enum class LifeAtStake { Lost, Spared };

    static Ref<StakesView> Build(Node& parent, LifeAtStake life);
    /// The same look when only a life is at stake. Gives the heart.
    static Node& BuildLifeOnly(Node& parent);
    /// The same look where only the board's stitches are lost, as on a board that spends no life.
    static void BuildBoardOnly(Node& parent);

    /// With nothing at stake it stays as it is.
    void Show(const Stakes& stakes);

private:
    /// Unset when the life is spared.
    Ref<Node> lifeParent;
    Ref<Node> magicNeedlesParent;
    Ref<Node> rainbowYarnParent;
    Ref<ui::Text> lifeAndCWPanelRewardText;
    Ref<ui::Text> dynamicDescriptionText;
};

}  // namespace vintral
