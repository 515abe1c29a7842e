/*
 * Drives a weekly race's stage popup, from the slots and countdown to the start button and the
 * prize bubble. Open finds the race's manager and fills the parts from it; the refresh methods
 * then read that stored manager. A start click begins the stage, closes the popup and goes on to
 * matchmaking, by way of the reward screen when a start reward is pending. The prize bubble is one
 * shared panel that is refilled and moved to the tapped slot, with _currentRewardStageId naming
 * the stage it shows, or -1 for none.
 */
#pragma once

// The shared body of the weekly races' stage popups, included by each popup's own file, which instantiates it once.

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/economy/rewards/RewardRequest.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/time/InternetChecker.h"
#include "game/foundation/time/TimeDisplayFormatter.h"
#include "game/kit/Kit.h"
#include "game/races/weekly/WeeklyRaceDisplay.h"
#include "game/races/weekly/WeeklyRacePopup.h"

namespace vintral {

/// What a prize bubble keeps from the popup's edge.
inline constexpr float BubbleMargin = 40;

// Copies the layout's Refs into the popup's own fields. The bubble's RectTransform is not among
// the parts; OpenStageRewardsPanel looks it up on first use.
template <class Race>
void WeeklyRacePopup<Race>::Take(const WeeklyRacePopupParts& parts) {
    const kit::Widget panel(*parts.panel);
    panel["exitButton"].OnClick(*this, &WeeklyRacePopup::ExitBtnPressed);
    Wire(kit::Widget(*parts.dim), panel);
    upperTimeText = parts.upperTimeText;
    stageInfoText = parts.stageInfoText;
    stageSlots = parts.stageSlots;
    startButtonRoot = parts.startButtonRoot;
    startButton = parts.startButton;
    startGoodContainer = parts.startGoodContainer;
    rewardsPanelRoot = parts.rewardsPanelRoot;
    rewardsPanelContent = parts.rewardsPanelContent;
}

// Subscribes only the buttons that are already set at this point. The lambda captures i by value,
// so a chest keeps its own stage index after the loop ends.
template <class Race>
void WeeklyRacePopup<Race>::OnCreate() {
    if (startButton) startButton->onClick.Subscribe(this, &WeeklyRacePopup::OnStartButtonClicked);
    for (int i = 0; i < static_cast<int>(stageSlots.size()); ++i) {
        const Ref<ui::Button>& button = stageSlots[static_cast<size_t>(i)].rewardButton;
        if (button) button->onClick.Subscribe(this, [this, i] { OnStageRewardButtonClicked(i); });
    }
}

// The subscriptions were made with this as their owner, so the same key removes them, the lambdas
// included.
template <class Race>
void WeeklyRacePopup<Race>::OnDestroy() {
    if (startButton) startButton->onClick.Unsubscribe(this);
    for (const StageSlot& slot : stageSlots) {
        if (slot.rewardButton) slot.rewardButton->onClick.Unsubscribe(this);
    }
}

// Looks the manager up again for as long as none has been found, then keeps the first one.
template <class Race>
Ref<Race> WeeklyRacePopup<Race>::FindManager() {
    if (!_manager) _manager = Race::Instance();
    return _manager;
}

template <class Race>
void WeeklyRacePopup<Race>::Open() {
    // This also fills _manager, which RefreshStageSlots and RefreshStartButtonInteractable use
    // without a null test, so it has to come before RefreshUI.
    const Ref<Race> race = FindManager();
    if (!race || !race->ShouldShowSystem() || race->CurrentState() != CycleState::Active) return;
    PopUpBase::Open();
    RefreshUI();
    OnOpened();
}

// The subclass hook and OnClosed run before the base class closes the popup. The bubble goes first
// without animation, which also cancels its auto-close timer.
template <class Race>
void WeeklyRacePopup<Race>::Close() {
    OnClosing();
    CloseStageRewardsPanelImmediate();
    OnClosed.Raise();
    PopUpBase::Close();
}

template <class Race>
void WeeklyRacePopup<Race>::SetUpperTimeText(const std::string& timeText) {
    if (upperTimeText) upperTimeText->SetText(timeText);
}

template <class Race>
void WeeklyRacePopup<Race>::RefreshUI() {
    RefreshTimeText();
    RefreshStageInfoText();
    RefreshStageSlots();
    RefreshStartButtonInteractable();
}

template <class Race>
void WeeklyRacePopup<Race>::RefreshTimeText() {
    TimeSpan remaining;
    if (!_manager) return SetUpperTimeText({});
    SetUpperTimeText(_manager->TryGetActiveRemaining(remaining) ? TimeText(remaining) : WindowGoneText());
}

template <class Race>
void WeeklyRacePopup<Race>::RefreshStageInfoText() {
    if (!stageInfoText) return;
    const StageConfig* next = _manager ? _manager->GetNextStageToStartConfig() : nullptr;
    stageInfoText->SetText(next ? StageInfoText(*next) : std::string());
}

template <class Race>
void WeeklyRacePopup<Race>::RefreshStageSlots() {
    const StageConfig* next = _manager->GetNextStageToStartConfig();
    const int highest = _manager->HighestCompletedStageId();
    const bool running = _manager->HasActiveRun();
    for (int i = 0; i < static_cast<int>(stageSlots.size()); ++i) {
        const StageSlot& slot = stageSlots[static_cast<size_t>(i)];
        if (slot.title) slot.title->SetText(fmt::format("Stage {0}", i + 1));
        // Slot indexes are compared directly with stage ids, so ids count from 0. A highest
        // completed id of 1 ticks slots 0 and 1; -1 ticks none.
        if (slot.tickRoot) slot.tickRoot->SetActive(highest >= 0 && i <= highest);
        // The glow marks the next stage to start and goes out while a run is active.
        if (slot.currentFx) slot.currentFx->SetActive(next && next->stageId == i && !running);
        if (slot.rewardButton) slot.rewardButton->node.SetActive(HasPrizes(_manager->GetStageConfigById(i)));
    }
}

template <class Race>
void WeeklyRacePopup<Race>::RefreshStartButtonInteractable() {
    const StageConfig* next = _manager->GetNextStageToStartConfig();
    const bool canStart = next && !_manager->HasActiveRun();
    if (startButtonRoot) startButtonRoot->SetActive(canStart);
    if (startButton) startButton->interactable = canStart;
    if (!startGoodContainer) return;
    // canStart is tested first because it implies that next is not null.
    const bool showsGood = canStart && _manager->WillStageGrantStartRewardOnFirstStart(next->stageId);
    startGoodContainer->SetActive(showsGood);
    if (showsGood) PopulateStartGoodContainer(next);
}

template <class Race>
void WeeklyRacePopup<Race>::OnStartButtonClicked() {
    const Ref<Race> race = FindManager();
    if (!race) return;
    const bool online = InternetChecker::IsConnected();
    // The order shows only when the player is offline and no stage is left: checking the
    // connection first gives the toast, checking it second returns silently.
    if (ChecksConnectionFirst() && !online) return ShowNoInternetToast();
    const StageConfig* next = race->GetNextStageToStartConfig();
    if (!next) return;
    if (!online) return ShowNoInternetToast();
    // The id is copied before StartStage, since next may no longer point at the stage's record
    // afterwards.
    const int stageId = next->stageId;
    race->StartStage(stageId);
    PlayStartFeel();
    OnStartClicked.Raise();
    Close();
    // Starting may have stored the stage's records afresh: the stage is looked up again.
    const StageConfig* started = race->FindStageConfigById(stageId);
    // The reward screen is shown only if the pending reward belongs to the stage just started and
    // its config really holds something to show; otherwise matchmaking opens directly.
    if (started && race->HasPendingStartReward() && race->PendingStartRewardStageId() == stageId &&
        HasStartReward(*started)) {
        return ShowStartRewardThenMatchMaking(started);
    }
    OpenMatchMaking();
}

// A good with an amount of 0 counts as no reward, so the stage then needs a positive unlimited
// life time.
template <class Race>
bool WeeklyRacePopup<Race>::HasStartReward(const StageConfig& stageConfig) {
    return (stageConfig.goodToStart && stageConfig.goodToStart->amount > 0) ||
           stageConfig.startUnlimitedLifeSeconds > 0;
}

// Every path through here leads to OpenMatchMaking, either directly or through the callback handed
// to the reward screen.
template <class Race>
void WeeklyRacePopup<Race>::ShowStartRewardThenMatchMaking(const StageConfig* stageConfig) {
    if (!stageConfig || !HasStartReward(*stageConfig)) return OpenMatchMaking();
    const std::optional<ShopGood>& good = stageConfig->goodToStart;
    // A good with a positive amount takes precedence. With no such good and 1800 life seconds, the
    // reward is GoodType::Hr with amount 1800.
    const RewardModel reward = good && good->amount > 0
                                   ? RewardModel{good->goodType, good->amount, good->coinEquivalent}
                                   : RewardModel{GoodType::Hr, std::max(0, stageConfig->startUnlimitedLifeSeconds), 0};
    // The claim is made before the screen is looked up, so it also happens when there is no screen
    // to show it.
    _manager->ClaimPendingStartRewardNow();
    const Ref<RewardUIManager> screen = RewardUIManager::Instance();
    if (!screen) return OpenMatchMaking();
    // The callback runs after this popup has been closed, so it holds a Ref and tests it before
    // use.
    screen->Show(GridRewardRequest(RaceName(), "Tap to Claim", {reward}), [self = Ref<WeeklyRacePopup>(this)] {
        if (self) self->OpenMatchMaking();
    });
}

template <class Race>
void WeeklyRacePopup<Race>::PopulateStartGoodContainer(const StageConfig* stageConfig) {
    if (!startGoodContainer || !stageConfig) return;
    // RefreshUI can run repeatedly, so the old icon is removed before another is added.
    startGoodContainer->DestroyChildren();
    const std::optional<ShopGood>& good = stageConfig->goodToStart;
    // The catalogue's icon, at the size of the container.
    const float size = ui::RectOf(*startGoodContainer).Size().x;
    if (good && good->amount > 0) {
        GoodPrefabManagerSO::AddGoodIcon(*startGoodContainer, *good, size);
    } else if (stageConfig->startUnlimitedLifeSeconds >= 1) {
        GoodPrefabManagerSO::AddGoodIcon(*startGoodContainer, {GoodType::Hr, stageConfig->startUnlimitedLifeSeconds, 0},
                                         size);
    }
}

// A reward list whose entries are all empty counts as no prizes. The same test hides the chest
// button and decides whether a tap may open the bubble.
template <class Race>
bool WeeklyRacePopup<Race>::HasPrizes(const StageConfig* stageConfig) {
    if (!stageConfig || !stageConfig->rewards) return false;
    return std::ranges::any_of(*stageConfig->rewards, [](const auto& entry) { return entry.has_value(); });
}

// Toggles the bubble: a second tap on the open stage's chest closes it, a tap on another chest
// refills and moves it, and a stage without prizes closes whatever is open.
template <class Race>
void WeeklyRacePopup<Race>::OnStageRewardButtonClicked(int stageIndex) {
    const Ref<Race> race = FindManager();
    if (!race) return;
    const StageConfig* stageConfig = race->GetStageConfigById(stageIndex);
    if (!HasPrizes(stageConfig)) return CloseStageRewardsPanelAnimated();
    if (rewardsPanelRoot && rewardsPanelRoot->IsActive() && _currentRewardStageId == stageIndex) {
        return CloseStageRewardsPanelAnimated();
    }
    OpenStageRewardsPanel(stageIndex, *stageConfig);
}

template <class Race>
void WeeklyRacePopup<Race>::OpenStageRewardsPanel(int stageIndex, const StageConfig& stageConfig) {
    if (!rewardsPanelRoot || !rewardsPanelContent) return;
    if (!rewardsPanelRect) rewardsPanelRect = rewardsPanelRoot->Get<ui::RectTransform>();
    if (!rewardsPanelRect) return;
    // The laid-out place is taken once, before the bubble is first moved. Later openings start
    // from it, so the axis that doesn't follow the slot keeps its designed value.
    if (!_rewardsPanelDefaultTaken) {
        _rewardsPanelDefaultAnchored = rewardsPanelRect->Anchored();
        _rewardsPanelDefaultTaken = true;
    }
    PopulateStageRewardsTo(*rewardsPanelContent, stageConfig);
    Vec2 place = _rewardsPanelDefaultAnchored;
    float offset = 0;
    // Only one axis follows the slot: y in a column, x in a row. If the bubble is at local y 100
    // and anchored y -420, the shift is 520, and a slot centred at 60 gives an anchored y of -460.
    // If the slot can't be located, the default place stands.
    if (AreSlotsStacked() ? TryGetSlotYInPanelSpace(stageIndex, offset) : TryGetSlotXInPanelSpace(stageIndex, offset)) {
        // The offset is a local position in the bubble's parent; the anchored place differs from it by a constant.
        const Vec2 anchorShift = Vec2(rewardsPanelRoot->LocalPosition()) - rewardsPanelRect->Anchored();
        (AreSlotsStacked() ? place.y : place.x) = offset - (AreSlotsStacked() ? anchorShift.y : anchorShift.x);
    }
    if (!AreSlotsStacked()) {
        // A bubble over an outer card stays on the popup.
        const ui::RectTransform* parent = ui::RectTransform::On(*rewardsPanelRoot->Parent());
        // For a parent 1000 wide and a bubble 460 wide, the room is (1000 - 460) / 2 - 40 = 230,
        // so x stays within -230 and 230. A negative room is treated as 0, which puts x at 0.
        const float room = parent ? (parent->Width() - rewardsPanelRect->Width()) / 2 - BubbleMargin : 0;
        place.x = std::clamp(place.x, -std::max(room, 0.0f), std::max(room, 0.0f));
    }
    rewardsPanelRect->SetAnchored(place);
    _currentRewardStageId = stageIndex;
    rewardsPanelRoot->SetActive(true);
    rewardsPanelRoot->SetAsLastSibling();
    // A closing tween may still be running, and its completion would hide the bubble and clear the
    // stage id just set.
    _rewardsPanelTween.Kill();
    rewardsPanelRoot->SetLocalScale(0);
    _rewardsPanelTween = tween::Scale(*rewardsPanelRoot, 1, rewardsPanelOpenDuration).Eased(Ease::OutBack);
    // Restarts the countdown, so a bubble moved to another stage gets its full time and not the
    // remainder of the previous one.
    _rewardsPanelAutoClose.Kill();
    if (rewardsPanelAutoCloseSeconds > 0) {
        _rewardsPanelAutoClose =
            tween::DelayedCall(this, rewardsPanelAutoCloseSeconds, [this] { CloseStageRewardsPanelAnimated(); });
    }
}

// Needs rewardsPanelRect, which OpenStageRewardsPanel sets beforehand. On failure the centre is
// zero and the result false, and the caller ignores the value.
template <class Race>
bool WeeklyRacePopup<Race>::TryGetSlotCentreInPanelSpace(int stageIndex, Vec3& centre) const {
    centre = {};
    if (!rewardsPanelRect || stageIndex < 0 || stageIndex >= static_cast<int>(stageSlots.size())) return false;
    const Ref<Node>& slotRoot = stageSlots[static_cast<size_t>(stageIndex)].normalRoot;
    const ui::RectTransform* slotRect = slotRoot ? ui::RectTransform::On(*slotRoot) : nullptr;
    Node* parent = rewardsPanelRoot->Parent();
    if (!slotRect || !parent || !ui::RectTransform::On(*parent)) return false;
    // Slot and bubble can have different parents, so the slot's centre goes through world space
    // into the space of the bubble's parent.
    centre = parent->InverseTransformPoint(slotRect->WorldCenter());
    return true;
}

template <class Race>
bool WeeklyRacePopup<Race>::TryGetSlotXInPanelSpace(int stageIndex, float& x) const {
    Vec3 centre;
    const bool found = TryGetSlotCentreInPanelSpace(stageIndex, centre);
    x = centre.x;
    return found;
}

template <class Race>
bool WeeklyRacePopup<Race>::TryGetSlotYInPanelSpace(int stageIndex, float& y) const {
    Vec3 centre;
    const bool found = TryGetSlotCentreInPanelSpace(stageIndex, centre);
    y = centre.y;
    return found;
}

// Clears the previous stage's icons first, because the stages share one content node.
template <class Race>
void WeeklyRacePopup<Race>::PopulateStageRewardsTo(Node& content, const StageConfig& stageConfig) {
    content.DestroyChildren();
    if (!stageConfig.rewards) return;
    for (const std::optional<RewardEntry>& entry : *stageConfig.rewards) {
        if (!entry) continue;
        const Ref<Node> icon = WeeklyRace::GetRewardObject(entry->goodType, entry->amount, entry->coinEquivalent, true);
        icon->SetParent(content, false);
        // Icons stay at scale 1 because the layout puts the shrink on the content row itself.
        icon->SetLocalScale(1);
    }
}

// The bubble stays active and keeps its stage id until the shrink completes. Another tap on the
// same chest during that time therefore counts as a close and restarts the shrink from the current
// scale.
template <class Race>
void WeeklyRacePopup<Race>::CloseStageRewardsPanelAnimated() {
    if (!rewardsPanelRoot || !rewardsPanelRoot->IsActive()) return;
    _rewardsPanelAutoClose.Kill();
    _rewardsPanelTween.Kill();
    // Without a RectTransform the bubble is hidden at once, with the same end state as the
    // animated path.
    if (!rewardsPanelRect) {
        rewardsPanelRoot->SetActive(false);
        _currentRewardStageId = -1;
        return;
    }
    _rewardsPanelTween = tween::Scale(*rewardsPanelRoot, 0, rewardsPanelCloseDuration)
                             .Eased(Ease::InBack)
                             .OwnedBy(this)
                             .OnComplete([this] {
                                 if (rewardsPanelRoot) rewardsPanelRoot->SetActive(false);
                                 _currentRewardStageId = -1;
                             });
}

// Sets the closed state directly and does not rely on a tween's completion, so the state is
// already right when Close goes on to raise OnClosed.
template <class Race>
void WeeklyRacePopup<Race>::CloseStageRewardsPanelImmediate() {
    _rewardsPanelAutoClose.Kill();
    _rewardsPanelTween.Kill();
    if (rewardsPanelRoot) rewardsPanelRoot->SetActive(false);
    _currentRewardStageId = -1;
}

template <class Race>
void WeeklyRacePopup<Race>::ShowNoInternetToast() {
    ShowToastIfIdle(node, NoInternetText());
}

}  // namespace vintral
