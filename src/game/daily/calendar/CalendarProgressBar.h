#pragma once

#include "engine/core/DateTime.h"
#include "game/Game.h"
#include "game/daily/records/DailyPuzzleRemoteConfig.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace vintral {

class CalendarProgressChest;

/// The bar under the calendar that fills with the days solved this month, with the month's chests along it. After a
/// day of the month has been solved, the next opening pays the first chest that has become due.
class CalendarProgressBar final : public Component {
public:
    using RewardEntry = DailyPuzzleRemoteConfig::RewardEntry;
    using ChestEntry = DailyPuzzleRemoteConfig::ChestEntry;

    static constexpr std::string_view PreCompletedCountKeyPrefix = "DailyPuzzle_PreCompletedCount_";
    static constexpr float BaseFillAmount = 0.045f;
    /// The last chest sits a little inside the bar's end, so that it is not cut by the panel.
    static constexpr float LastChestAnchoredX = -50.2f;
    static constexpr float GrantDelaySeconds = 0.6f;

    static Ref<CalendarProgressBar> Build(Node& parent);

    /// Raised once a chest's reward screen has been asked for.
    Event<> RewardPanelShown;

    void Initialize(DateTime displayedMonth);
    void Refresh();
    static float ComputeFill(int count, int daysInMonth);
    float ComputeFill(int count) const { return ComputeFill(count, _daysInMonth); }
    bool IsChestClaimed(int chestIndex) const;
    /// The configuration hub's chest list, or nothing when it has none or an empty one.
    const std::vector<ChestEntry>* GetRemoteChests() const;
    void TryGrantNextEligibleChest();
    void ShowRewardPanel(const std::vector<RewardEntry>& rewards);
    int SolvedCount() const { return _solvedCount; }

    Ref<ui::Slider> filledBar;
    Ref<Node> barRect;
    /// The words on the bar, which the calendar fills with the month's count.
    Ref<ui::Text> countText;
    std::vector<Ref<CalendarProgressChest>> chests;
    /// The chests' days when the remote record has no chest list; the last chest always stands at the month's end.
    std::vector<int> requiredLevels{7, 14, 21};
    std::string panelHeader = "Daily Chest";
    std::string panelTapText = "Tap to Continue";

private:
    void OnEnable() override { CloseTooltips(); }
    void OnDisable() override { CloseTooltips(); }
    void CloseTooltips();
    void SetupChests();
    void PlaceChest(CalendarProgressChest& chest, int day, bool isLast);

    DateTime _displayedMonth;
    int _daysInMonth = 0;
    int _solvedCount = 0;
    bool _isInitialized = false;
};

}  // namespace vintral
