/*
 * Turns level ends, application exits and returns, and the turning of weekly windows into changes
 * of one saved player record, and leaves animation data in static slots for the screens.
 * Initialization goes in a fixed order: remote config, player record, unpaid rewards, then the
 * schedule's state. The schedule calls back through its hooks when a window is reached, and the
 * record is then renewed, restored or marked finished. A win adds tokens to the cards, queues the
 * rewards of those it fills, and then raises the multiplier. Payment is a separate step that
 * empties the queue, so a reward can be earned and saved before it is paid.
 */
#include "game/events/quest/ButtonQuestManager.h"

#include <algorithm>
#include <functional>

#include "game/boosters/timed/DoubleRewardManager.h"
#include "game/events/quest/ButtonQuestUtilities.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"

namespace vintral {
namespace {

constexpr auto Source = "button_quest";
constexpr int DefaultAllowedRemainingDays = 7;

}  // namespace

// The hooks hold this object's address and that of _stateChanged, which is declared before
// _schedule and so is built before it and destroyed after it. Keep that order of members. The
// lambdas read _playerData when they are called, so it may still be empty here.
ButtonQuestManager::ButtonQuestManager() : _schedule(*this, ScheduleHooks()) {
    DontDestroyLoad = true;
}

WeeklyScheduleHooks ButtonQuestManager::ScheduleHooks() {
    return {
        .logName = "ButtonQuestManager",
        .recordedAnchorTicks =
            [this] { return _playerData ? std::optional(_playerData->lastProgressAnchorUtcTicks) : std::nullopt; },
        .stateChanged = &_stateChanged,
        // The quest's countdowns on screen notice the end of a window themselves; the timer is there for a window
        // that begins as the one before ends, which no countdown sees end, which a finished quest shows none for, and
        // for one that begins as a cooldown ends, while the quest shows nothing.
        .runsTimer = true,
        .arrive = [this](int64_t anchorTicks, TimeSpan bound) { return ArriveAt(anchorTicks, bound); },
    };
}

void ButtonQuestManager::OnAwakeEvent() {
    // The schedule raises a plain signal with no argument; it is passed on as the static event
    // that carries the state as it is at that moment.
    _stateChanged.Subscribe(this, [this] { OnStateChanged.Raise(CurrentState()); });
    LevelCompleted.Join("ButtonQuestManager.OnLevelCompleted", *this, [this](const LevelEnd&) { OnLevelCompleted(); });
    LevelFailed.Join("ButtonQuestManager.OnLevelFailed", *this, [this](const LevelEnd&) { OnLevelFailed(); });
    AppLeaving.Join("ButtonQuestManager.HandleAppExit", *this, [this] { HandleAppExit(); });
    AppReturning.Join("ButtonQuestManager.HandleAppReturn", *this, [this] { HandleAppReturn(); });
    AnalyticsFeatureValues.Join("ButtonQuestManager.EventParameters", *this, [this](FeatureAnalytics& values) {
        auto [step, multiplier] = EventParameters();
        values.buttonQuestStep = std::move(step);
        values.buttonQuestMultiplier = std::move(multiplier);
    });
    JoinPlaces();
}

void ButtonQuestManager::OnStart() {
    Initialize();
}

void ButtonQuestManager::OnDestroy() {
    // The timer must not outlive the manager, since the schedule's hooks capture it.
    _schedule.StopTimerLoop();
}

// The order matters: the config decides whether the quest is enabled and sets up the schedule, and
// the schedule then asks for the anchor in the loaded record. IsInitialized is set last, so
// RecalculateIfWindowTurned does nothing while this is still running. When the quest is disabled
// IsInitialized stays false, and a later call reads the config again.
void ButtonQuestManager::Initialize() {
    if (IsInitialized || _isInitializing) return;
    _isInitializing = true;
    LoadRemoteConfig();
    if (!IsEnabled) {
        _isInitializing = false;
        return;
    }
    LoadPlayerData();
    // Nothing has been shown of what an earlier run queued: it is paid now, silently.
    if (!PendingAnimationForUI->has_value()) ClaimPendingRewardsNow();
    RecalculateState();
    _isInitializing = false;
    IsInitialized = true;
    OnManagerInitialized.Raise();
}

void ButtonQuestManager::LoadRemoteConfig() {
    // Declared outside the try block because Configure needs a value on the failing path too,
    // where it goes with the default config.
    bool serverTime = false;
    try {
        const Ref<RemoteManager> hub = RemoteManager::Instance();
        // With no RemoteManager the default config is used, the same fallback as after an
        // exception.
        _buttonQuestRemoteConfig = hub ? hub->Record<ButtonQuestRemoteConfig>() : ButtonQuestRemoteConfig();
        _buttonQuestRemoteConfig->Clamp();
        serverTime = hub && hub->IsEventsUsingServerTime;
    } catch (const std::exception& error) {
        Log::Error("[ButtonQuestManager] Failed to load remote config, falling down to default remote config: {}",
                   error.what());
        _buttonQuestRemoteConfig = ButtonQuestRemoteConfig();
        serverTime = false;
    }
    IsEnabled = _buttonQuestRemoteConfig->enabled;
    UnlockLevel = _buttonQuestRemoteConfig->unlockLevel;
    // The schedule gets its settings on both paths, so it is configured even when the config
    // failed to load.
    _schedule.Configure(WeeklyScheduleSettings::From(*_buttonQuestRemoteConfig), serverTime);
}

void ButtonQuestManager::LoadPlayerData() {
    _playerData = PlayerData::ButtonQuestPlayerDataJson.Load<ButtonQuestPlayerData>(
        "[ButtonQuestManager] Failed to load playerData, falling down to default playerData: ");
    // A stored record may come without a queue; an empty one is put in so that the record starts
    // with a list to add to.
    if (!_playerData->pendingRewards) _playerData->pendingRewards.emplace();
}

void ButtonQuestManager::SavePlayerData() {
    PlayerData::ButtonQuestPlayerDataJson.Save(_playerData ? *_playerData : ButtonQuestPlayerData::Default());
}

// Writers go through here and get a default record when none is loaded. The const readers don't
// create one: they return a fallback such as 0 or the first step.
ButtonQuestPlayerData& ButtonQuestManager::Record() {
    if (!_playerData) _playerData = ButtonQuestPlayerData::Default();
    return *_playerData;
}

// The cooldown belongs to the occurrence the schedule is on. An index outside the configured list,
// or no config yet, gives 0.
int ButtonQuestManager::CooldownSeconds() const {
    const int index = _schedule.CurrentOccurrenceIndex();
    if (!_buttonQuestRemoteConfig || index < 0 ||
        index >= static_cast<int>(_buttonQuestRemoteConfig->occurrences.size()))
        return 0;
    return _buttonQuestRemoteConfig->occurrences[index]->cooldownSeconds;
}

// Before a config is loaded the schedule has no settings to answer from, so the default of 7 days
// stands in.
TimeSpan ButtonQuestManager::MaxAllowedRemainingDays() const {
    return _buttonQuestRemoteConfig ? _schedule.MaxAllowedRemainingDays()
                                    : TimeSpan::FromDays(DefaultAllowedRemainingDays);
}

// The window.

void ButtonQuestManager::RecalculateState() {
    _schedule.RecalculateState();
}

// Before initialization there is no configured schedule to ask, so the answer is false and nothing
// is touched.
bool ButtonQuestManager::RecalculateIfWindowTurned() {
    return IsInitialized && _schedule.RecalculateIfWindowTurned();
}

bool ButtonQuestManager::TryGetRemainingOrRecalculate(TimeSpan& remaining) {
    // Monday's window ends as Friday's begins: the time left is then Friday's, over Monday's progress.
    RecalculateIfWindowTurned();
    // A true answer with zero left is treated like a false one: both fall through to the check
    // below. The recalculation there depends on the state still being Active, so a countdown that
    // keeps asking after the end doesn't set it off each time once the state has moved on.
    if (TryGetActiveRemaining(remaining)) {
        if (remaining > TimeSpan()) return true;
    }
    // Zero left, or no Active window at all while the state still says Active: the window is over.
    if (CurrentState() == CycleState::Active) RecalculateState();
    // Callers that ignore the result still read zero, not whatever was left in the variable.
    remaining = TimeSpan();
    return false;
}

WindowKeeper::Rules<ButtonQuestPlayerData> ButtonQuestManager::WindowRules() {
    return {
        .anchorOf = [](const ButtonQuestPlayerData& data) { return data.lastProgressAnchorUtcTicks; },
        // What the window left filled is the player's: its queue is paid, silently, before it goes aside.
        .settle = [](ButtonQuestPlayerData& data) { PayQueue(data); },
        .fresh =
            [this](ButtonQuestPlayerData& data, int64_t anchorTicks) {
                // The season's end is reported first, because the next lines overwrite the anchor
                // and the card position that the report is worked out from. An anchor of 0 means
                // that no window was recorded, so there is no season to end.
                if (data.lastProgressAnchorUtcTicks > 0) TrackSeasonEndedIfIncomplete(data.lastProgressAnchorUtcTicks);
                data.lastProgressAnchorUtcTicks = anchorTicks;
                data.currentCardId = 0;
                data.currentTokenCount = 0;
                data.currentMultiplier = MinMultiplier();
                // The queue is dropped here without being paid; paying it is the work of the
                // settle rule above.
                data.pendingRewards.reset();
            },
        // A window seen before whose record is no longer kept comes back finished: every card filled and paid.
        .spend =
            [this](ButtonQuestPlayerData& data) {
                const int count = CardCount();
                const Card* last = GetCardById(count - 1);
                if (!last) return;
                data.currentCardId = count - 1;
                // Last card with its full target is the very position that AreAllCardsCompleted
                // tests for. The floor of 1 has to match the one used there, or a target of 0
                // would leave the window unfinished.
                data.currentTokenCount = std::max(last->targetTokenCount, 1);
            },
    };
}

// Called by the schedule with the anchor of the window to be in. The seen marks are copied before
// the record can be replaced, and what the screens and the exit held is cleared after. The order
// of events is: record saved, season start reported, then OnCycleStarted raised, so listeners read
// the new progress.
WindowKeeper::Arrival ButtonQuestManager::ArriveAt(int64_t anchorTicks, TimeSpan bound) {
    // The first-time tutorial and the card list's first close are the player's: a window that comes back as it stood
    // before them keeps them.
    const bool seenTutorial = _playerData && _playerData->hasSeenTutorial;
    const bool seenPopup = _playerData && _playerData->hasSeenPopup;
    const WindowKeeper::Arrival arrival =
        ArriveAndSave(_playerData, anchorTicks, WindowRules(), bound, [this, seenTutorial, seenPopup] {
            // The marks are joined with "or", so a restored record can gain a seen mark from the
            // one before but can't lose its own.
            _playerData->hasSeenTutorial = _playerData->hasSeenTutorial || seenTutorial;
            _playerData->hasSeenPopup = _playerData->hasSeenPopup || seenPopup;
            SavePlayerData();
        });
    // In these two cases nothing is cleared or raised, so an animation still waiting for the
    // screens survives a recalculation within the same window.
    if (arrival == WindowKeeper::Arrival::Same || arrival == WindowKeeper::Arrival::Hold) return arrival;
    // What the screens and the exit held belongs to the window left.
    *PendingAnimationForUI = std::nullopt;
    *PendingFailAnimationForUI = std::nullopt;
    // Without this, HandleAppReturn, which looks for a turned window first, would go on to put the
    // old window's multiplier into the new one.
    _hasExitSnapshot = false;
    _exitSnapshotMultiplier = MinMultiplier();
    // A window seen before was told begun when it was first met.
    if (arrival == WindowKeeper::Arrival::Fresh) {
        if (const std::optional<DateTime> anchor = DateTime::FromTicks(anchorTicks, DateKind::Utc)) {
            TrackSeasonStarted(*anchor, _schedule.CurrentWindow().activeEnd);
        }
    }
    // A window that comes back is redrawn as one begun.
    OnCycleStarted.Raise();
    return arrival;
}

// This is also the gate for counting wins and losses, not just for display. Because it stays true
// for a finished quest with an animation waiting, the level handlers test AreAllCardsCompleted as
// well.
bool ButtonQuestManager::ShouldShowSystem() const {
    if (!IsEnabled || PlayerData::LevelNumber() < UnlockLevel || CurrentState() != CycleState::Active) return false;
    // A finished quest stays until its last animation has been taken.
    return !AreAllCardsCompleted() || PendingAnimationForUI->has_value() || PendingFailAnimationForUI->has_value();
}

// The ladder and the cards.

std::span<const int> ButtonQuestManager::MultiplierSteps() const {
    if (_buttonQuestRemoteConfig && _buttonQuestRemoteConfig->multipliers &&
        _buttonQuestRemoteConfig->multipliers->size() == ButtonQuestRemoteConfig::DefaultMultipliers.size()) {
        return *_buttonQuestRemoteConfig->multipliers;
    }
    return ButtonQuestRemoteConfig::DefaultMultipliers;
}

int ButtonQuestManager::CurrentMultiplier() const {
    if (!_playerData) return MinMultiplier();
    // A stored value below the first step, such as one kept from before the ladder changed, is
    // read as the first step.
    return std::max(_playerData->currentMultiplier, MinMultiplier());
}

int ButtonQuestManager::GetMultiplierIndex(int value) const {
    const std::span<const int> steps = MultiplierSteps();
    const auto found = std::ranges::find(steps, value);
    // A value that isn't on the ladder gives 0, which can't be told apart from the first step.
    return found == steps.end() ? 0 : static_cast<int>(found - steps.begin());
}

int ButtonQuestManager::GetNextMultiplier(int current) const {
    const std::span<const int> steps = MultiplierSteps();
    if (steps.empty()) return std::max(current, 1);
    // Looks for the first step above the value, so the value needn't be on the ladder itself. With
    // steps 1, 3, 5, a current 3 gives 5, a 4 also gives 5, and 5 stays at 5.
    const auto next = std::ranges::find_if(steps, [current](int step) { return step > current; });
    return next == steps.end() ? steps.back() : *next;
}

int ButtonQuestManager::CurrentCardId() const {
    return _playerData ? std::max(_playerData->currentCardId, 0) : 0;
}

int ButtonQuestManager::CurrentTokenCount() const {
    return _playerData ? std::max(_playerData->currentTokenCount, 0) : 0;
}

const std::vector<std::optional<ButtonQuestManager::Card>>* ButtonQuestManager::Cards() const {
    return _buttonQuestRemoteConfig ? &_buttonQuestRemoteConfig->cards : nullptr;
}

int ButtonQuestManager::CardCount() const {
    return _buttonQuestRemoteConfig ? static_cast<int>(_buttonQuestRemoteConfig->cards.size()) : 0;
}

// Null means either an id out of range or an empty entry in the configured list, so callers must
// check even for ids below CardCount.
const ButtonQuestManager::Card* ButtonQuestManager::GetCardById(int id) const {
    if (!_buttonQuestRemoteConfig || id < 0 || id >= CardCount()) return nullptr;
    const std::optional<Card>& card = _buttonQuestRemoteConfig->cards[id];
    return card ? &*card : nullptr;
}

// Finished means standing on the last card, or past it, with its target reached. With no cards, no
// record or an empty last entry the answer is false.
bool ButtonQuestManager::AreAllCardsCompleted() const {
    const int count = CardCount();
    if (count == 0 || !_playerData) return false;
    const Card* last = GetCardById(count - 1);
    if (!last) return false;
    return _playerData->currentCardId >= count - 1 &&
           _playerData->currentTokenCount >= std::max(last->targetTokenCount, 1);
}

// A level's end.

void ButtonQuestManager::OnLevelCompleted() {
    // A win after the game slept into a new window counts in that window, not on the old one's card.
    RecalculateIfWindowTurned();
    if (!ShouldShowSystem() || CardCount() == 0 || AreAllCardsCompleted()) return;
    // When the application was left during the level, the record has already dropped to the first
    // step. The multiplier kept at the exit is then the one this win is counted with.
    const int multiplierUsed = _hasExitSnapshot ? _exitSnapshotMultiplier : CurrentMultiplier();
    const int count = CardCount();
    PendingAnimation animation;
    // The stored card may lie past the end of a list that has since become shorter, so it is
    // clamped before it is used as an index.
    animation.previousCardId = std::clamp(CurrentCardId(), 0, count - 1);
    animation.previousTokenCount = CurrentTokenCount();
    const Card* previous = GetCardById(animation.previousCardId);
    animation.previousCardTargetTokenCount = previous ? std::max(previous->targetTokenCount, 1) : 1;
    // Taken before any tokens are added, so that the growth of the queue can be measured
    // afterwards. With 2 rewards queued and a filled card that adds 3, the start is 2 and the
    // count 3, the two arguments GetPendingRewardsForRange takes.
    animation.pendingRewardStartIndex = Record().PendingCount();
    animation.doubleRewardAppliedThisWin = DoubleRewardManager::IsSnapshotActiveForCurrentAttempt();
    animation.previousMultiplier = multiplierUsed;
    animation.preDoubleGainedTokens = multiplierUsed;
    // Doubling affects the tokens alone. A multiplier of 3 gives 6 tokens, while the next step is
    // still looked up from 3.
    animation.gainedTokens = animation.doubleRewardAppliedThisWin ? multiplierUsed * 2 : multiplierUsed;

    // The cards that this win fills, and the first of them, are heard as they fill.
    int filled = 0;
    // Points into the config's card list, which stays in place during this call.
    const Card* firstFilled = nullptr;
    const auto countFilled = [&](const Card& card) {
        if (filled++ == 0) firstFilled = &card;
    };
    OnCardCompleted.Subscribe(this, countFilled);
    try {
        ApplyTokenGain(animation.gainedTokens, multiplierUsed);
    } catch (...) {
        // The listener refers to local variables of this call, so it has to be removed on the way
        // out by an exception too.
        OnCardCompleted.Unsubscribe(this);
        throw;
    }
    OnCardCompleted.Unsubscribe(this);

    // The climb starts from the multiplier this win used, not from the record, which holds the
    // first step after an exit.
    Record().currentMultiplier = GetNextMultiplier(multiplierUsed);
    SavePlayerData();

    animation.newMultiplier = CurrentMultiplier();
    animation.cardCompletedThisWin = filled > 0;
    animation.completedCardCount = filled;
    animation.newCardId = std::clamp(CurrentCardId(), 0, count - 1);
    animation.newCardCurrentTokenCount = CurrentTokenCount();
    // Of the cards filled by one win, only the first one's main reward is described here; the
    // whole set is found through the queue range.
    if (firstFilled) {
        animation.rewardGoodType = firstFilled->rewardGoodType;
        animation.rewardAmount = firstFilled->rewardAmount;
    }
    animation.pendingRewardCount = std::max(Record().PendingCount() - animation.pendingRewardStartIndex, 0);
    *PendingAnimationForUI = animation;

    // The level counted as lost at the exit has turned out to be won, so its fail animation is
    // withdrawn. Clearing the flag also keeps a later HandleAppReturn from putting the old
    // multiplier back over the new one.
    if (_hasExitSnapshot) {
        _hasExitSnapshot = false;
        *PendingFailAnimationForUI = std::nullopt;
        _exitSnapshotMultiplier = MinMultiplier();
    }
    // A finished quest returns at the top of this method, so this is reached as true by the win
    // that finishes it and not by later ones.
    if (AreAllCardsCompleted()) TrackSeasonCompleted();
}

// Pours the gain through the cards, and each turn of the loop starts with at least 1 token left to
// place. With targets 5 and 10, 3 tokens on the first card and a gain of 4, the first card needs 2
// and is paid, and the other 2 go on to the second, stored as card 1 with 2 tokens.
void ButtonQuestManager::ApplyTokenGain(int gain, int multiplierUsed) {
    const int count = CardCount();
    if (gain < 1 || count == 0) return;
    int card = std::clamp(CurrentCardId(), 0, count - 1);
    int tokens = CurrentTokenCount();
    const auto store = [this](int cardId, int tokenCount) {
        Record().currentCardId = cardId;
        Record().currentTokenCount = tokenCount;
        SavePlayerData();
    };
    // Tokens beyond the last card's target are dropped, and the position is set to exactly that
    // target, which AreAllCardsCompleted reads as finished.
    const auto endOfChain = [&] {
        const Card* last = GetCardById(count - 1);
        store(count - 1, last ? std::max(last->targetTokenCount, 1) : 1);
    };
    for (;;) {
        if (card >= count) return store(card, tokens);
        const Card* current = GetCardById(card);
        // An empty entry in the list is stepped over without taking any tokens.
        if (!current) {
            ++card;
            tokens = 0;
            continue;
        }
        // The floor of 1 keeps a card with a target of 0 or less from filling for nothing. The
        // result is 0 or negative when the stored tokens already cover the target.
        const int need = std::max(current->targetTokenCount, 1) - tokens;
        if (need > 0 && gain < need) return store(card, tokens + gain);
        if (need > 0) {
            TrackStepCompleted(card, multiplierUsed);
            GrantCardReward(*current);
            gain -= need;
        }
        // A card whose stored tokens already reach its target, as after a remote change, is passed over unpaid.
        tokens = 0;
        if (card + 1 >= count) return endOfChain();
        ++card;
        // An exact fill stops here, with the next card open at 0 tokens.
        if (need > 0 && gain == 0) return store(card, 0);
    }
}

// Queues the main reward first and then the extras, in list order, without paying any of them. The
// event is raised after the save, so its listeners see the rewards in the queue.
void ButtonQuestManager::GrantCardReward(const Card& card) {
    std::vector<PendingReward>& pending = Record().Pending();
    pending.push_back({card.rewardGoodType, card.rewardAmount, card.coinEquivalent});
    for (const std::optional<ShopGood>& extra : card.extraRewards) {
        if (extra) pending.push_back({static_cast<int>(extra->goodType), extra->amount, extra->coinEquivalent});
    }
    SavePlayerData();
    OnCardCompleted.Raise(card);
}

// Drops the multiplier but leaves card and tokens as they are. The value before the drop is read
// first, for the fail animation.
void ButtonQuestManager::OnLevelFailed() {
    if (!ShouldShowSystem() || AreAllCardsCompleted()) return;
    const int previous = CurrentMultiplier();
    Record().currentMultiplier = MinMultiplier();
    *PendingFailAnimationForUI = PendingFailAnimation{previous, MinMultiplier()};
    SavePlayerData();
}

void ButtonQuestManager::HandleAppExit() {
    if (!ShouldShowSystem() || AreAllCardsCompleted()) return;
    // Must be read before OnLevelFailed below, which sets the record to the first step.
    _exitSnapshotMultiplier = CurrentMultiplier();
    _hasExitSnapshot = true;
    // Saved at once: a player who never comes back keeps the first step.
    OnLevelFailed();
}

void ButtonQuestManager::HandleAppReturn() {
    // The multiplier kept at the exit belongs to the window it was climbed in.
    RecalculateIfWindowTurned();
    // The flag is already down when a win has used the kept multiplier or a new window has begun;
    // the record is then left as it is.
    if (!_hasExitSnapshot) return;
    // Undoes the loss booked at the exit: the multiplier returns and the fail animation is
    // withdrawn. Leaving at 5 stores the first step, and coming back stores 5 again.
    ForceSetMultiplier(_exitSnapshotMultiplier);
    _hasExitSnapshot = false;
}

void ButtonQuestManager::ForceSetMultiplier(int multiplier) {
    Record().currentMultiplier = std::max(multiplier, MinMultiplier());
    *PendingFailAnimationForUI = std::nullopt;
    SavePlayerData();
}

// Rewards.

std::vector<ButtonQuestManager::PendingReward> ButtonQuestManager::GetPendingRewardsForRange(int startIndex,
                                                                                             int count) const {
    if (!_playerData || !_playerData->pendingRewards) return {};
    const std::vector<PendingReward>& pending = *_playerData->pendingRewards;
    const int length = static_cast<int>(pending.size());
    if (startIndex < 0 || count <= 0 || startIndex >= length) return {};
    const int end = std::min(startIndex + count, length);
    return {pending.begin() + startIndex, pending.begin() + end};
}

// The whole queue is paid, whatever range a screen has shown, and the emptied queue is saved
// afterwards.
void ButtonQuestManager::ClaimPendingRewardsNow() {
    if (!_playerData || _playerData->PendingCount() == 0) return;
    PayQueue(*_playerData);
    SavePlayerData();
}

void ButtonQuestManager::PayQueue(ButtonQuestPlayerData& data) {
    if (data.PendingCount() == 0) return;
    // The rewards are copied and the queue emptied before the first is applied, so a call that
    // leads back here during payment finds nothing to pay twice. Saving is left to the caller.
    const std::vector<PendingReward> rewards = *data.pendingRewards;
    data.Pending().clear();
    for (const PendingReward& reward : rewards) ApplyGoods(reward);
}

void ButtonQuestManager::ApplyGoods(const PendingReward& reward) {
    int mapped = 0;
    if (!ButtonQuestUtilities::TryMapGoodType(reward.goodType, mapped)) {
        Log::Warning("Unknown good type {}, please update mapping or remove mapping completely.", reward.goodType);
    }
    ApplyGood(ShopGood{static_cast<GoodType>(reward.goodType), reward.amount, reward.coinEquivalent}, Source);
}

// Seen marks.

void ButtonQuestManager::SetHasSeenPopup(bool seen) {
    // Without a record the mark is dropped, unlike the marks below, which create one through
    // Record.
    if (!_playerData) return;
    _playerData->hasSeenPopup = seen;
    SavePlayerData();
}

void ButtonQuestManager::MarkTutorialSeenAndWindowSeen() {
    // Not saved here, because the call that follows saves the record with both marks.
    Record().hasSeenTutorial = true;
    MarkCurrentWindowSeen();
}

void ButtonQuestManager::MarkCurrentWindowSeen() {
    // A fresh window overwrites the progress anchor but not this one, so the two differ until the
    // new window is marked as seen.
    Record().lastSeenWindowAnchorUtcTicks = Record().lastProgressAnchorUtcTicks;
    SavePlayerData();
}

// Analytics.

std::array<std::string, 2> ButtonQuestManager::EventParameters() const {
    if (!IsEnabled) return {"inactive", "inactive"};
    // The step counts from 1: card 2 is sent as "3". A disabled quest sends "inactive" for both
    // values.
    return {std::to_string(CurrentCardId() + 1), std::to_string(CurrentMultiplier())};
}

// The window's state is left out on purpose of this test's callers: a season's end is reported as
// the next window is taken, when its own time is over.
bool ButtonQuestManager::IsEventTracked() const {
    return IsEnabled && PlayerData::LevelNumber() >= UnlockLevel;
}

int ButtonQuestManager::GetCurrentStep() const {
    const int count = CardCount();
    if (count == 0 || !_playerData) return 0;
    // Unlike EventParameters, this clamps to the list: a stored card of 7 among 5 cards gives step
    // 5. With no cards or no record it is 0.
    return std::clamp(_playerData->currentCardId, 0, count - 1) + 1;
}

ButtonQuestManager::RewardTotals ButtonQuestManager::ComputeSeasonRewardTotals() const {
    RewardTotals totals;
    // The card being filled doesn't count until the chain is finished. On card 2 of 5 the rewards
    // of cards 0 and 1 are added up; once finished, those of all 5 are.
    const int completed = AreAllCardsCompleted() ? CardCount() : std::min(CurrentCardId(), CardCount());
    for (int id = 0; id < completed; ++id) {
        const Card* card = GetCardById(id);
        int type = 0;
        // Cards whose good type has no mapping are left out of the totals, and so are extra
        // rewards, which aren't read here.
        if (!card || !ButtonQuestUtilities::TryMapGoodType(card->rewardGoodType, type)) continue;
        const GoodType good = static_cast<GoodType>(type);
        if (IsCoin(good)) totals.coin += card->rewardAmount;
        if (IsBooster(good)) totals.booster += card->rewardAmount;
        if (good == GoodType::Hr) totals.life += card->rewardAmount;
    }
    return totals;
}

// Works from the anchor and the config instead of the schedule's current window, because it is
// asked about the window being left.
std::pair<DateTime, DateTime> ButtonQuestManager::GetSeasonDatesForAnchor(DateTime anchor) const {
    const auto& occurrences = _buttonQuestRemoteConfig->occurrences;
    if (occurrences.empty()) {
        // With no occurrences listed, the schedule's own duration gives the end; below one second
        // the season ends where it starts.
        return {anchor, DurationSeconds() >= 1 ? anchor.AddSeconds(DurationSeconds()) : anchor};
    }
    for (const std::optional<WeeklyOccurrence>& occurrence : occurrences) {
        // An occurrence is the right one when the anchor it gives for this moment is the moment
        // itself. That picks the proper duration where occurrences differ in length.
        if (WeeklySchedule::GetOccurrenceAnchorUtc(anchor, *occurrence) == anchor) {
            return {anchor, anchor.AddSeconds(occurrence->durationSeconds)};
        }
    }
    // No occurrence matches when the config has changed since the window began; the first one's
    // duration is then used for the end.
    return {anchor, anchor.AddSeconds(occurrences.front()->durationSeconds)};
}

// The multiplier is the one the level was won with, before any doubling of tokens.
void ButtonQuestManager::TrackStepCompleted(int cardIndex, int multiplier) {
    if (!IsEventTracked()) return;
    const WeeklyWindow& window = _schedule.CurrentWindow();
    AnalyticsManager::Event("button_quest_step_completed", PlayerData::LevelNumber(),
                            Params::New()
                                .Set("step", cardIndex + 1)
                                .Set("multiplier", multiplier)
                                .Set("season_start_date", window.anchor.ToIsoRoundTrip())
                                .Set("season_end_date", window.activeEnd.ToIsoRoundTrip()));
}

// Has to run after the final position is stored, since the totals take in all cards only when the
// record already reads as finished.
void ButtonQuestManager::TrackSeasonCompleted() {
    if (!IsEventTracked()) return;
    const WeeklyWindow& window = _schedule.CurrentWindow();
    const RewardTotals totals = ComputeSeasonRewardTotals();
    AnalyticsManager::Event("button_quest_completed", PlayerData::LevelNumber(),
                            Params::New()
                                .Set("season_start_date", window.anchor.ToIsoRoundTrip())
                                .Set("season_end_date", window.activeEnd.ToIsoRoundTrip())
                                .Set("total_reward_coin", totals.coin)
                                .Set("total_reward_booster", totals.booster)
                                .Set("total_reward_life", totals.life));
}

void ButtonQuestManager::TrackSeasonStarted(DateTime anchor, DateTime activeEnd) {
    if (!IsEventTracked()) return;
    AnalyticsManager::Event("button_quest_season_started", PlayerData::LevelNumber(),
                            Params::New()
                                .Set("season_start_date", anchor.ToIsoRoundTrip())
                                .Set("season_end_date", activeEnd.ToIsoRoundTrip())
                                .Set("current_step", GetCurrentStep()));
}

// Must run while the record still holds the old window's progress, which gives the step and the
// totals. A finished quest is skipped here, having its own completion event, and so is an anchor
// that can't be turned into a date.
void ButtonQuestManager::TrackSeasonEndedIfIncomplete(int64_t anchorTicks) {
    if (!IsEventTracked() || AreAllCardsCompleted()) return;
    const std::optional<DateTime> anchor = DateTime::FromTicks(anchorTicks, DateKind::Utc);
    if (!anchor) return;
    const auto [start, end] = GetSeasonDatesForAnchor(*anchor);
    const RewardTotals totals = ComputeSeasonRewardTotals();
    AnalyticsManager::Event("button_quest_season_ended", PlayerData::LevelNumber(),
                            Params::New()
                                .Set("season_start_date", start.ToIsoRoundTrip())
                                .Set("season_end_date", end.ToIsoRoundTrip())
                                .Set("current_step", static_cast<double>(GetCurrentStep()))
                                .Set("total_reward_coin", totals.coin)
                                .Set("total_reward_booster", totals.booster)
                                .Set("total_reward_life", totals.life));
}

}  // namespace vintral
