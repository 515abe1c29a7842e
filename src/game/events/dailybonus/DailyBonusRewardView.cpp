/*
 * Greys or restores the parts of a reward's icon. `Of` looks the parts up once and keeps them on
 * the view, and `SetActiveState` then colours whichever of them are set.
 */
#include "game/events/dailybonus/DailyBonusRewardView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vintral {
namespace {

constexpr Color ActiveColor = colors::White;

void Paint(const Ref<ui::Image>& image, Color color) {
    if (image) image->color = color;
}

}  // namespace

Ref<DailyBonusRewardView> DailyBonusRewardView::Of(Node& icon) {
    // Hidden children count too, so an icon asked for while its view is inactive does not get a
    // second one.
    if (const auto view = icon.GetInChildren<DailyBonusRewardView>(Inactive::Include)) return view;
    DailyBonusRewardView& view = icon.Add<DailyBonusRewardView>();
    view.rewardImage = icon.Find("picture");
    // The clock of a free booster is the one picture beside the good's own.
    if (const Ref<Node> clock = icon.Find("icon")) view.clockImage = clock->Get<ui::Image>();
    view.amountText = icon.GetInChildren<ui::Text>(Inactive::Include);
    return view;
}

void DailyBonusRewardView::SetActiveState(bool active) {
    const Color imageColor = active ? ActiveColor : inactiveImageColor;
    if (rewardImage) {
        // Parts hidden now are painted as well, and so have the right colour if they are shown
        // later.
        for (const Ref<ui::Image>& part : rewardImage->GetAllInChildren<ui::Image>(Inactive::Include)) {
            Paint(part, imageColor);
        }
    }
    Paint(ribbonImageImage, imageColor);
    Paint(clockImage, imageColor);
    if (amountText) amountText->color = active ? activeAmountTextMaterial : inactiveAmountTextMaterial;
}

}  // namespace vintral
