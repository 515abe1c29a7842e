/*
 * Switches one chest between its claimed and unclaimed look, and lets a tap open or close the
 * bubble with its goods. Setup keeps the goods that a later tap hands to the bubble, so it has to
 * run before the first tap.
 */
#include "game/daily/calendar/CalendarProgressChest.h"

#include "game/daily/calendar/DailyChestToolTip.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Ui.h"

namespace vintral {

void CalendarProgressChest::Setup(int requiredDay, const std::vector<RewardEntry>& rewards, bool claimed) {
    _requiredDay = requiredDay;
    dayText->SetText(std::to_string(requiredDay));
    _rewards = rewards;
    SetClaimed(claimed);
}

void CalendarProgressChest::SetClaimed(bool claimed) {
    _isClaimed = claimed;
    dayText->node.Parent()->SetActive(!claimed);
    tickMark->SetActive(claimed);
    if (claimed) CloseTooltip();
}

void CalendarProgressChest::CloseTooltip() {
    if (toolTip) toolTip->Close();
}

void CalendarProgressChest::OnClicked() {
    if (!toolTip) return;
    if (const auto haptics = HapticManager::Instance()) haptics->PlaySoft();
    // Later siblings draw on top, so the tapped chest comes in front of its neighbours.
    node.SetAsLastSibling();
    if (toolTip->IsVisible()) {
        toolTip->Close();
    } else {
        toolTip->Show(_rewards);
    }
}

}  // namespace vintral
