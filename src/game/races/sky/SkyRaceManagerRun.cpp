/*
 * Drives a race through three stages. StartRun puts the race at stage 0 to wait,
 * ConfirmStartCurrentStage sets it running, and LevelSuccess or LevelFail then scores it one level
 * at a time. A won or lost level leaves a PendingAdvance, which TryConsumePendingAdvance hands
 * over for display. A stage is won through CompleteStage or ChooseTakeNowAndFinish, and both go on
 * to FinishStageAndAdvance, which moves to the next stage or, after the last, locks the race or
 * starts a cooldown. A step index of -1 means that no step of the stage has been won yet.
 */
#include <climits>
#include <cmath>

#include "game/collection/CollectionManager.h"
#include "game/collection/CollectionPackDeliveryManager.h"
#include "game/collection/GoodTypePackMapping.h"
#include "game/economy/currencies/Inventory.h"
#include "game/foundation/save/PlayerData.h"
#include "game/races/sky/SkyRaceManager.h"

// The run: its start and its start reward, each stage's steps and payout, the stage lost, and the double reward's
// choice between playing on and taking the coins.

namespace vintral {

using engine::DateTime;
using engine::TimeSpan;

// Nothing runs after this call: the race waits at stage 0 until ConfirmStartCurrentStage sets
// _isRunning. The guard turns away a race that already has a stage, so repeated calls from the
// popup keep the stage the player has reached.
void SkyRaceManager::StartRun() {
    RefreshAnchorAndCooldownStates();
    if (!ShouldShowSystem() || _isRunning || IsOnCooldown() || IsLockedAfterFullSuccess() || _currentStageIndex >= 0) {
        return;
    }
    _isRunning = false;
    _aliveOthers = 0;
    _currentStageIndex = 0;
    _currentStepIndex = -1;
    _aliveOthersBeforeStep = 0;
    SaveState();
}

void SkyRaceManager::ConfirmStartCurrentStage() {
    RefreshAnchorAndCooldownStates();
    if (!ShouldShowSystem() || !IsAwaitingStageStart()) return;
    MaybeCreateStartRewardForRun();
    const DateTime now = DateTime::UtcNow();
    _rng = std::make_unique<engine::RandomGenerator>(static_cast<int32_t>(static_cast<uint32_t>(now.Ticks())));
    // Set before BeginStage, which copies it as the start time of the first stage when the index
    // is 0.
    _runStartUtc = now;
    _runStartAnchorDay = CurrentAnchorDay(now);
    _isRunning = true;
    BeginStage(_currentStageIndex);
    OnRunStarted.Raise();
    SendEvent("bobbin_race_started", OlvendSDK::Params::New().Set("stage_number", _currentStageIndex + 1));
    SaveState();
}

void SkyRaceManager::BeginStage(int stageIndex) {
    _currentStepIndex = -1;
    _currentStageSteps = StageRequirement(stageIndex);
    _aliveOthers = 0;
    // The first step draws from the full configured crowd, and a negative setting counts as none.
    _aliveOthersBeforeStep = std::max(_skyRaceEventRemoteConfig->otherPlayersCount, 0);
    _currentStageRewardMultiplier = 1;
    _doubleOfferResolvedUpToStep = -1;
    if (stageIndex == 0) _stage1StartUtc = _runStartUtc;
    SaveState();
}

void SkyRaceManager::MaybeCreateStartRewardForRun() {
    SkyRacePlayerData& data = *_skyRacePlayerData;
    // An unclaimed reward from an earlier start is kept, so its good and its stage id stay paired
    // until they are paid.
    if (data.hasPendingStartReward) return;
    const ShopGood* good = _skyRaceEventRemoteConfig->GetGoodToStartForStage(_currentStageIndex);
    if (!good || good->amount <= 0) return;
    // A stage in this list has had its start reward, so a retry after a loss gives none.
    if (data.rewardedStartRewardStageIds && std::ranges::count(*data.rewardedStartRewardStageIds, _currentStageIndex)) {
        return;
    }
    data.hasPendingStartReward = true;
    data.pendingStartRewardGood = *good;
    data.pendingStartRewardStageId = _currentStageIndex;
    SaveState();
}

// Tests the same good and list as MaybeCreateStartRewardForRun but changes nothing, so the popup
// can show the good before the start. It doesn't look at a reward that is already pending.
bool SkyRaceManager::WillRunGrantStartReward() const {
    if (!_skyRacePlayerData || !_skyRaceEventRemoteConfig) return false;
    const ShopGood* good = _skyRaceEventRemoteConfig->GetGoodToStartForStage(_currentStageIndex);
    if (!good || good->amount < 1) return false;
    const auto& granted = _skyRacePlayerData->rewardedStartRewardStageIds;
    return !granted || std::ranges::count(*granted, _currentStageIndex) == 0;
}

void SkyRaceManager::ClaimPendingStartRewardNow() {
    if (!_skyRacePlayerData || !_skyRacePlayerData->hasPendingStartReward) return;
    PayPendingStartGood(*_skyRacePlayerData);
    SaveState();
}

// Pays and clears the reward in memory, and leaves the saving to the caller.
void SkyRaceManager::PayPendingStartGood(SkyRacePlayerData& data) {
    if (!data.hasPendingStartReward) return;
    if (data.pendingStartRewardGood && data.pendingStartRewardGood->amount > 0) {
        ApplyGood(&*data.pendingStartRewardGood, "bobbin_race_start_reward");
    }
    // The stage is recorded even when the good is missing or its amount is 0, so it isn't offered
    // again.
    if (data.pendingStartRewardStageId >= 0) {
        if (!data.rewardedStartRewardStageIds) data.rewardedStartRewardStageIds.emplace();
        if (std::ranges::count(*data.rewardedStartRewardStageIds, data.pendingStartRewardStageId) == 0) {
            data.rewardedStartRewardStageIds->push_back(data.pendingStartRewardStageId);
        }
    }
    data.hasPendingStartReward = false;
    data.pendingStartRewardStageId = -1;
    data.pendingStartRewardGood.reset();
}

// Splits the stage's pool, times the multiplier, evenly among the winners and rounds down. A pool
// of 10000 with multiplier 2 and 7 winners gives 20000 / 7 = 2857.14, so each gets 2857. Fewer
// than one winner counts as one, which rules out a division by zero.
int SkyRaceManager::Payout(int stageIndex, int winners) const {
    int pool = 0;
    TryGetStageRewardWithoutMultiplier(stageIndex, pool);
    // The product is formed in 64 bits, so a large multiplier can't wrap it before the cap
    // applies.
    const int64_t total = std::min<int64_t>(int64_t{pool} * CurrentStageRewardMultiplier(), INT_MAX);
    return static_cast<int>(std::floor(static_cast<float>(total) / static_cast<float>(std::max(winners, 1))));
}

void SkyRaceManager::LevelSuccess() {
    if (!_isActive || !_isRunning) return;
    const int stage = _currentStageIndex;
    _currentStageSteps = StageRequirement(stage);
    const int step = _currentStepIndex < 0 ? 0 : _currentStepIndex + 1;
    // This also turns away a stage with no steps, since step is at least 0.
    if (step >= _currentStageSteps) return;
    const std::span<const float> chances = _skyRaceEventRemoteConfig->GetStepProbsForStage(stage);
    // A step beyond the configured list gets chance 0, and other values are held between 0 and 1.
    const float chance = static_cast<size_t>(step) < chances.size() ? std::clamp(chances[step], 0.0f, 1.0f) : 0.0f;
    const int survivors = SkyRaceUtils::SampleBinomial(_aliveOthersBeforeStep, chance, _rng.get());
    _aliveOthers = survivors;
    _currentStepIndex = step;
    SendEvent("bobbin_race_step_completed", OlvendSDK::Params::New()
                                                .Set("stage_number", stage + 1)
                                                .Set("step_number", step + 1)
                                                .Set("alive_others", survivors));
    const bool isLast = step == _currentStageSteps - 1;
    // Both counts include the player: with 99 others before and 60 after, the display goes from
    // 100 to 61. The stage and its step count are stored too, because CompleteStage may move the
    // manager on before the display reads them.
    Pending = PendingAdvance{.active = true,
                             .fromDisplay = _aliveOthersBeforeStep + 1,
                             .toDisplay = survivors + 1,
                             .targetStepIndex = step,
                             .toFinish = isLast,
                             .fromStageIndex = stage,
                             .fromStageSteps = _currentStageSteps,
                             .isFail = false};
    // The survivors become the crowd for the next step's draw, so the old count has to go into
    // Pending first.
    _aliveOthersBeforeStep = survivors;
    SaveState();
    OnStepProgress.Raise(step, survivors + 1);
    if (isLast) CompleteStage(stage, survivors);
}

void SkyRaceManager::CompleteStage(int stage, int survivors) {
    const int winners = survivors + 1;
    const int payout = Payout(stage, winners);
    SendEvent("bobbin_race_stage_completed_normal", OlvendSDK::Params::New()
                                                        .Set("stage_number", stage + 1)
                                                        .Set("reward_multiplier", CurrentStageRewardMultiplier())
                                                        .Set("alive_others", survivors)
                                                        .Set("payout", payout));
    if (payout > 0) {
        Inventory::Coin.Add(payout, "skyrace_stage_reward", false);
        // Kept for display, as the coins are already added. A new payout replaces an unread one
        // and isn't added to it.
        _unseenRewardAmount = payout;
        SaveState();
        OnRewardGranted.Raise(payout);
    }
    // Reads _currentStageIndex, so it has to come before FinishStageAndAdvance moves that index.
    GrantStagePackRewardIfAny();
    OnStageCompleted.Raise(stage, payout, winners);
    IsAwaitingStageStartPopupSeen = false;
    // A stage won after its day turned is its own day's, which moves on (or is won whole) as on any win, so that the
    // day, kept aside once the clock's day is met, has no stage to pay again; the clock's day starts afresh.
    _isRunning = false;
    _runStartUtc.reset();
    FinishStageAndAdvance(false);
}

// Stages 0 and 1 lead to the next one, and stage 2 ends the race. With resetsStageValues false,
// the multiplier and the double mark keep their values until BeginStage sets them again.
void SkyRaceManager::FinishStageAndAdvance(bool resetsStageValues) {
    if (_currentStageIndex < 2) {
        _aliveOthers = 0;
        _aliveOthersBeforeStep = 0;
        _currentStageIndex += 1;
        _currentStepIndex = -1;
        if (resetsStageValues) {
            _currentStageRewardMultiplier = 1;
            _doubleOfferResolvedUpToStep = -1;
        }
        SaveState();
        return;
    }
    if (_skyRaceEventRemoteConfig->lockAfterFullSuccess) {
        // The index stays at 2 here, while the cooldown branch sets it to -1, which lets StartRun
        // begin at stage 0 once the cooldown is over.
        _lockedToday = true;
    } else {
        StartCooldown(TimeSpan::FromSeconds(_skyRaceEventRemoteConfig->cooldownSeconds));
        _aliveOthers = 0;
        _currentStageIndex = -1;
        _currentStepIndex = -1;
        _aliveOthersBeforeStep = 0;
    }
    SaveState();
    OnFullSuccess.Raise();
}

void SkyRaceManager::GrantStagePackRewardIfAny() {
    if (const std::optional<std::string> packId = TryResolveStagePackId(_currentStageIndex)) {
        CollectionSystem::CollectionPackDeliveryManager::Grant(*packId, 1, 0, "bobbin_race");
    }
}

// A configured pack id counts only if the collection is unlocked and enabled and has a definition
// for it; otherwise the stage gives no pack.
std::optional<std::string> SkyRaceManager::TryResolveStagePackId(int stageIdx) const {
    if (!_skyRaceEventRemoteConfig) return {};
    const Ref<CollectionSystem::CollectionManager> collection = CollectionSystem::CollectionManager::Instance();
    if (!collection || !collection->IsUnlockedAndEnabled()) return {};
    std::optional<std::string> packId = _skyRaceEventRemoteConfig->GetStagePackId(stageIdx);
    if (!packId || !collection->GetPackDefinition(*packId)) return {};
    return packId;
}

void SkyRaceManager::LevelFail(bool startCoolDown) {
    if (!_isActive || !_isRunning) return;
    _currentStageSteps = StageRequirement(_currentStageIndex);
    // The level lost is the step after the last one won, held to the stage's last step: with 5
    // steps, index 1 gives step 2 and index 4 stays at 4.
    const int step = std::min(_currentStepIndex < 0 ? 0 : _currentStepIndex + 1, std::max(_currentStageSteps - 1, 0));
    const std::span<const float> chances = _skyRaceEventRemoteConfig->GetStepProbsForStage(_currentStageIndex);
    const float chance = static_cast<size_t>(step) < chances.size() ? std::clamp(chances[step], 0.0f, 1.0f) : 0.0f;
    const int survivors = SkyRaceUtils::SampleBinomial(_aliveOthersBeforeStep, chance, _rng.get());
    // The player is out, so toDisplay has no + 1: with 60 others before and 40 after, the display
    // goes from 61 to 40. This must be filled before the counts below are cleared.
    Pending = PendingAdvance{.active = true,
                             .fromDisplay = _aliveOthersBeforeStep + 1,
                             .toDisplay = survivors,
                             .targetStepIndex = step,
                             .toFinish = step == _currentStageSteps - 1,
                             .fromStageIndex = std::max(_currentStageIndex, 0),
                             .fromStageSteps = _currentStageSteps,
                             .isFail = true};
    SendEvent("bobbin_race_failed", OlvendSDK::Params::New()
                                        .Set("stage_number", _currentStageIndex < 0 ? 1 : _currentStageIndex + 1)
                                        .Set("step_number", step + 1));
    _isRunning = false;
    _currentStepIndex = -1;
    _aliveOthers = 0;
    _aliveOthersBeforeStep = 0;
    if (startCoolDown) StartCooldown(TimeSpan::FromSeconds(_skyRaceEventRemoteConfig->cooldownSeconds));
    _runStartUtc.reset();
    // A stage lost after its day turned is lost in its own day, which awaits it again, with no cooldown: the clock's
    // day starts afresh, and the day of the run keeps the stage it reached, so that none of its stages pays twice.
    if (_runStartAnchorDay != 0 && CurrentAnchorDay(DateTime::UtcNow()) != _runStartAnchorDay && _cooldownEndUtc) {
        ClearCoolDown();
    }
    // Cleared after the comparison above, which takes 0 to mean that no run day is set.
    _runStartAnchorDay = 0;
    BadgeDismissedThisSession = false;
    SaveState();
    OnRunFailed.Raise();
}

// Hands an advance over once and leaves an empty one behind. The out parameter is overwritten even
// when the result is false.
bool SkyRaceManager::TryConsumePendingAdvance(PendingAdvance& advance) {
    advance = *Pending;
    if (!advance.active) return false;
    Pending = PendingAdvance();
    return true;
}

bool SkyRaceManager::TryConsumeUnseenReward(int& amount) {
    amount = _unseenRewardAmount;
    if (amount <= 0) return false;
    _unseenRewardAmount = 0;
    SaveState();
    return true;
}

void SkyRaceManager::ChooseDoubleKeepPlaying() {
    if (!_isRunning) return;
    // Capping before the doubling keeps the result within int: 1 becomes 2, then 4, and the
    // highest value is 2147483646.
    _currentStageRewardMultiplier = std::min(CurrentStageRewardMultiplier(), INT_MAX / 2) * 2;
    // Taking the larger value keeps the mark of answered offers from moving back.
    _doubleOfferResolvedUpToStep = std::max(_doubleOfferResolvedUpToStep, _currentStepIndex);
    SaveState();
}

// Ends the stage early and splits the pool among those left after the latest step, at the
// multiplier as it stands. Unlike CompleteStage, it grants no stage pack.
void SkyRaceManager::ChooseTakeNowAndFinish() {
    if (!_isRunning) return;
    _doubleOfferResolvedUpToStep = std::max(_doubleOfferResolvedUpToStep, _currentStepIndex);
    SaveState();
    // Stage, winners and payout are worked out before FinishStageAndAdvance, which can clear the
    // counts and reset the multiplier they rest on.
    const int stage = _currentStageIndex;
    const int winners = std::max(_aliveOthers + 1, 1);
    const int payout = Payout(stage, winners);
    SendEvent("bobbin_race_stage_completed_earlycash", OlvendSDK::Params::New()
                                                           .Set("stage_number", stage + 1)
                                                           .Set("step_number", _currentStepIndex + 1)
                                                           .Set("alive_others", _aliveOthers)
                                                           .Set("payout", payout));
    if (payout > 0) {
        Inventory::Coin.Add(payout, "skyrace_stage_reward_take_now", true);
        _unseenRewardAmount = payout;
        SaveState();
        OnRewardGranted.Raise(payout);
    }
    IsAwaitingStageStartPopupSeen = false;
    _isRunning = false;
    _runStartUtc.reset();
    FinishStageAndAdvance(true);
    OnStageCompleted.Raise(_currentStageIndex, payout, winners);
}

// Doubles the multiplier while the app is away, and DoublePopupHandleAppReturn halves it again.
// The flag makes a second exit before a return do nothing: from 2, the first gives 4 and the next
// leaves it at 4.
void SkyRaceManager::DoublePopupHandleAppExit() {
    if (_doublePausedX2Applied) return;
    _doublePendingWhenBackgrounded = true;
    _doublePausedX2Applied = true;
    _currentStageRewardMultiplier = std::min(CurrentStageRewardMultiplier(), INT_MAX / 2) * 2;
    SaveState();
}

void SkyRaceManager::DoublePopupHandleAppReturn() {
    if (!_doublePausedX2Applied) return;
    _doublePendingWhenBackgrounded = false;
    _doublePausedX2Applied = false;
    _currentStageRewardMultiplier = std::max(CurrentStageRewardMultiplier() / 2, 1);
    SaveState();
}

// Drops the flags without halving the multiplier or saving, so a doubling made on exit stays and a
// later return has nothing to undo.
void SkyRaceManager::ClearDoublePausePending() {
    _doublePendingWhenBackgrounded = false;
    _doublePausedX2Applied = false;
}

}  // namespace vintral
