#pragma once

#include "game/Game.h"
#include "game/daily/records/DailyPuzzleRemoteConfig.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace vintral {

class DailyChestToolTip;

/// A chest on the calendar's bar: the day count that opens it, and a tick once it is claimed. A tap shows its goods.
class CalendarProgressChest final : public Component {
public:
    using RewardEntry = DailyPuzzleRemoteConfig::RewardEntry;

    static Ref<CalendarProgressChest> Build(Node& parent, int index);

    void Setup(int requiredDay, const std::vector<RewardEntry>& rewards = {}, bool claimed = false);
    void SetClaimed(bool claimed);
    void CloseTooltip();
    int RequiredDay() const { return _requiredDay; }
    const std::vector<RewardEntry>& Rewards() const { return _rewards; }
    bool IsClaimedShown() const { return _isClaimed; }

    Ref<ui::Text> dayText;
    Ref<DailyChestToolTip> toolTip;
    Ref<ui::Button> button;
    Ref<Node> tickMark;
    Ref<Node> chestImage;

private:
    void OnClicked();

    int _requiredDay = 0;
    std::vector<RewardEntry> _rewards;
    bool _isClaimed = false;
};

}  // namespace vintral
