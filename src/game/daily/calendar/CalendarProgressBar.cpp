/*
 * Shows how much of a month is solved and gives out the chests that the solved days have earned.
 * Initialize takes the month, counts its solved days, sets up the chests and fills the bar; if a
 * stored key marks a chest as due, it grants one after a delay. Refresh only recounts and refills,
 * for the month set before. Fill and chest positions come from the same ComputeFill, so the bar
 * reaches a chest just when its day count is met.
 */
#include "game/daily/calendar/CalendarProgressBar.h"

#include "engine/store/Store.h"
#include "game/daily/calendar/CalendarProgressChest.h"
#include "game/daily/calendar/DailyPuzzleChestRewardGranter.h"
#include "game/daily/records/DailyPuzzleProgress.h"
#include "game/economy/rewards/RewardRequest.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/kit/Ui.h"

namespace vintral {

void CalendarProgressBar::Initialize(DateTime displayedMonth) {
    // Any day of the month will do as input; the first stands for the whole month.
    _displayedMonth = DateTime::Utc(displayedMonth.Year(), displayedMonth.Month(), 1);
    _daysInMonth = DateTime::DaysInMonth(_displayedMonth.Year(), _displayedMonth.Month());
    _solvedCount = DailyPuzzleProgress::CountSolvedInMonth(_displayedMonth.Year(), _displayedMonth.Month());
    // Needs the month's length set above, which bounds the chest days and places them on the bar.
    SetupChests();
    _isInitialized = true;
    filledBar->SetValue(ComputeFill(_solvedCount));

    const std::string pendingKey =
        std::string(PreCompletedCountKeyPrefix) + DailyPuzzleProgress::MonthSuffix(_displayedMonth);
    // Only the presence of the key counts; its value is not read.
    if (!engine::Store::Has(pendingKey)) return;
    // The key goes only once the grant has run, so that a kill in between leaves the chest due for the next opening.
    CallAfter(GrantDelaySeconds, [this, pendingKey] {
        TryGrantNextEligibleChest();
        engine::Store::Delete(pendingKey);
        engine::Store::Flush();
    });
}

void CalendarProgressBar::Refresh() {
    if (_daysInMonth <= 0) return;
    _solvedCount = DailyPuzzleProgress::CountSolvedInMonth(_displayedMonth.Year(), _displayedMonth.Month());
    filledBar->SetValue(ComputeFill(_solvedCount));
}

// Maps the solved share onto what the lead-in leaves of the bar. With a lead-in of 0.1, 15 days of
// 30 would give 0.1 + 0.9 * 0.5 = 0.55. No days solved, or a month without days, gives the lead-in
// alone, and a count above the month's length stops at 1.
float CalendarProgressBar::ComputeFill(int count, int daysInMonth) {
    if (daysInMonth < 1) return BaseFillAmount;
    const float share = static_cast<float>(count) / static_cast<float>(daysInMonth);
    if (share < 0) return BaseFillAmount;
    return std::clamp(BaseFillAmount + (1 - BaseFillAmount) * std::min(share, 1.0f), 0.0f, 1.0f);
}

bool CalendarProgressBar::IsChestClaimed(int chestIndex) const {
    return DailyPuzzleProgress::IsChestClaimed(DailyPuzzleProgress::MonthSuffix(_displayedMonth), chestIndex);
}

// Null stands for both no manager and an empty list, and SetupChests then falls back on
// `requiredLevels`.
const std::vector<CalendarProgressBar::ChestEntry>* CalendarProgressBar::GetRemoteChests() const {
    const Ref<RemoteManager> remote = RemoteManager::Instance();
    if (!remote) return nullptr;
    const std::vector<ChestEntry>& remoteChests = remote->Record<DailyPuzzleRemoteConfig>().chests;
    return remoteChests.empty() ? nullptr : &remoteChests;
}

void CalendarProgressBar::SetupChests() {
    const std::vector<ChestEntry>* remoteChests = GetRemoteChests();
    const int objects = static_cast<int>(chests.size());
    // With four chest objects and three remote entries, three are shown and the fourth is switched
    // off. Remote entries beyond the objects are ignored.
    const int shown = remoteChests ? std::min(objects, static_cast<int>(remoteChests->size())) : objects;
    for (int index = 0; index < objects; ++index) {
        const Ref<CalendarProgressChest> chest = chests[index];
        if (!chest) continue;
        if (index >= shown) {
            chest->node.SetActive(false);
            continue;
        }
        chest->node.SetActive(true);
        const bool isLast = index == shown - 1;
        // The last chest shown keeps this value whatever its settings say, so it stands for the
        // full month, be it 28 days or 31.
        int day = _daysInMonth;
        // Stays empty without remote chests, and TryGrantNextEligibleChest passes over a chest
        // without rewards.
        std::vector<RewardEntry> rewards;
        if (remoteChests) {
            if (!isLast) day = (*remoteChests)[index].requiredDay;
            rewards = (*remoteChests)[index].rewards;
        } else if (!isLast && index < static_cast<int>(requiredLevels.size())) {
            day = requiredLevels[index];
        }
        // Day 30 becomes 28 in a February of 28 days. The inner max keeps the upper bound from
        // falling below 1, which std::clamp requires.
        day = std::clamp(day, 1, std::max(_daysInMonth, 1));
        chest->Setup(day, rewards, IsChestClaimed(index));
        PlaceChest(*chest, day, isLast);
    }
}

void CalendarProgressBar::PlaceChest(CalendarProgressChest& chest, int day, bool isLast) {
    ui::RectTransform& place = ui::RectOf(chest.node);
    const float x = ComputeFill(day);
    // Both anchors get the same x, so the chest hangs on one point of the bar and moves with it if
    // the bar's width changes.
    place.SetAnchors({x, place.AnchorMin().y}, {x, place.AnchorMax().y});
    place.SetAnchoredX(isLast ? LastChestAnchoredX : 0);
}

// Grants at most one chest a call, the first by index that is reached, unclaimed and has rewards.
// Further chests that are due wait for another call.
void CalendarProgressBar::TryGrantNextEligibleChest() {
    if (chests.empty()) return;
    const std::string month = DailyPuzzleProgress::MonthSuffix(_displayedMonth);
    for (int index = 0; index < static_cast<int>(chests.size()); ++index) {
        // A missing chest keeps its place: the claimed keys count chests by their index in the month.
        const Ref<CalendarProgressChest> chest = chests[index];
        // The required day is compared with the number of days solved, not with a date: a chest of
        // day 7 needs any seven solved days of the month.
        if (!chest || chest->RequiredDay() > _solvedCount) continue;
        if (DailyPuzzleProgress::IsChestClaimed(month, index) || chest->Rewards().empty()) continue;
        const std::vector<RewardEntry> rewards = chest->Rewards();
        DailyPuzzleChestRewardGranter::Grant(rewards);
        DailyPuzzleProgress::MarkChestClaimed(month, index);
        chest->SetClaimed(true);
        ShowRewardPanel(rewards);
        return;
    }
}

// The rewards are already granted by now, so leaving early skips only the display. The event is
// raised only when a panel was really asked for.
void CalendarProgressBar::ShowRewardPanel(const std::vector<RewardEntry>& rewards) {
    const Ref<RewardUIManager> screens = RewardUIManager::Instance();
    if (!screens) return;
    std::vector<RewardModel> models;
    for (const RewardEntry& reward : rewards) {
        models.push_back({static_cast<GoodType>(reward.goodType), reward.amount, reward.coinEquivalent});
    }
    if (models.empty()) return;
    screens->Show(GridRewardRequest(panelHeader, panelTapText, std::move(models)));
    RewardPanelShown.Raise();
}

void CalendarProgressBar::CloseTooltips() {
    for (const Ref<CalendarProgressChest>& chest : chests) {
        if (chest) chest->CloseTooltip();
    }
}

}  // namespace vintral
