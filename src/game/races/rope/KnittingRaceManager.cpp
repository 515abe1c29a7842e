/*
 * Adds the rope race's own scoring to the shared weekly manager. Level and app events joined at
 * awake arrive here; a counted win or loss first brings the bots up to now, then changes the
 * player's count, stores it and checks whether the stage is over. The player record's
 * currentStageWinCount is the source of the player's step, which is copied into the run view state
 * beside the bots' steps. A pending stage result stops further counting.
 */
#include "game/races/rope/KnittingRaceManager.h"

#include "engine/core/Random.h"
#include "game/foundation/slots/Orders.h"
#include "game/levels/outcome/OutcomeViews.h"
#include "game/races/weekly/WeeklyRaceDisplay.h"
#include "game/races/weekly/WeeklyRaceManagerImpl.h"

namespace vintral {

template class WeeklyRaceManager<KnittingRaceTraits>;

namespace {

// A positive interval shorter than this would let one catch-up grow without bound.
constexpr double MinTryIntervalSeconds = 0.1;

}  // namespace

void KnittingRaceManager::OnAwakeEvent() {
    LevelCompleted.Join("KnittingRaceManager.OnLevelCompleted", *this, [this](const LevelEnd&) { OnLevelCompleted(); });
    LevelFailed.Join("KnittingRaceManager.OnLevelFailed", *this, [this](const LevelEnd&) { OnLevelFailed(); });
    LevelStartNotices.Join("KnittingRaceManager.NotifyLevelPlayedForForcePopup", *this,
                           [this] { NotifyLevelPlayedForForcePopup(); });
    AppLeaving.Join("KnittingRaceManager.HandleAppExit", *this, [this] { HandleAppExit(); });
    AppReturning.Join("KnittingRaceManager.HandleAppReturn", *this, [this] { HandleAppReturn(); });
    // Outside a running stage the value is -1, which keeps "no race" apart from a real stage id.
    AnalyticsFeatureValues.Join("KnittingRaceManager.CurrentStageId", *this, [this](FeatureAnalytics& values) {
        values.knittingRaceStageId = HasActiveRun() ? CurrentStageId() : -1;
    });
    WinScreenShowsRace.Join("KnittingRaceManager", *this, [this] { return HasActiveRun(); });
}

// Copies the saved count into the player's entry, held between 0 and the requirement: 7 saved wins
// in a stage of 5 show as step 5, while the record keeps its 7.
void KnittingRaceManager::SyncUser(KnittingRaceRunViewState& state, int requirement) {
    if (Participant* user = FirstUser(state))
        user->currentStep = std::clamp(_playerData->currentStageWinCount, 0, requirement);
}

// The state is recalculated first, so a win after the window has closed is not counted on old
// information. The bots then catch up before the win is added, so their tries up to this moment
// are already in when the stage is checked.
void KnittingRaceManager::OnLevelCompleted() {
    RecalculateState();
    if (!HasActiveRun() || HasPendingStageResult()) return;
    SimulateRaceUpToNow(false);
    const KnittingRaceStageConfig* stage = GetStageConfigById(_playerData->currentStageId);
    if (!stage) return;
    const int requirement = Requirement(*stage);
    // Capped at the requirement: with 5 needed, 4 becomes 5 and 5 stays 5.
    _playerData->currentStageWinCount = std::min(_playerData->currentStageWinCount + 1, requirement);
    KnittingRaceRunViewState* state = CurrentRunViewState();
    if (state && state->participants) {
        // The new step must be in the state before the leader is computed, or the leader would be
        // chosen from the player's old step. An empty id stands for no leader.
        if (Participant* user = FirstUser(*state)) user->currentStep = _playerData->currentStageWinCount;
        state->leaderParticipantId = ComputeLeaderParticipantId(state).value_or("");
    }
    SavePlayerData();
    RaiseUpdated();
    CheckAndHandleStageCompletion();
    _shouldForceShowRunViewOnLanding = true;
}

// Without the streak rule the player's count stays as it is, but the bots' progress is still
// stored and the stage still checked, since a bot may have finished in the meantime.
void KnittingRaceManager::OnLevelFailed() {
    RecalculateState();
    if (!HasActiveRun() || HasPendingStageResult()) return;
    SimulateRaceUpToNow(false);
    if (KnittingRaceRunViewState* state = CurrentRunViewState()) {
        if (IsStreakRequired()) {
            _playerData->currentStageWinCount = 0;
            if (Participant* user = FirstUser(*state)) user->currentStep = 0;
        }
        StoreAndAnnounce(*state);
    }
    CheckAndHandleStageCompletion();
}

// The stage and its wins are noted before OnLevelFailed, which sets the count to 0. With 3 wins,
// the snapshot holds 3 and the record 0. A second leave before a return is ignored, because it
// would overwrite the 3 with the 0.
void KnittingRaceManager::HandleAppExit() {
    if (!IsUnlockedAndEnabled() || !IsStreakRequired() || !HasActiveRun() || !_playerData || _hasExitSnapshot) return;
    _exitSnapshotStageId = _playerData->currentStageId;
    _exitSnapshotStageWinCount = _playerData->currentStageWinCount;
    _hasExitSnapshot = true;
    OnLevelFailed();
}

void KnittingRaceManager::HandleAppReturn() {
    if (!_hasExitSnapshot) return;
    // Dropped before the checks below, so a snapshot that may not be restored now is not tried
    // again on a later return.
    _hasExitSnapshot = false;
    if (!IsUnlockedAndEnabled() || !IsStreakRequired() || !_playerData || CurrentState() != CycleState::Active) return;
    // The wins belong to one stage only, and a result reached while the player was away stands, so
    // in either case the count is left alone.
    if (_playerData->currentStageId != _exitSnapshotStageId || HasPendingStageResult()) return;
    const int wins = std::max(0, _exitSnapshotStageWinCount);
    _playerData->currentStageWinCount = wins;
    KnittingRaceRunViewState* state = CurrentRunViewState();
    if (!HasParticipants(state)) state = GetOrCreateCurrentRunViewState();
    // With no state to show the wins in, the restored count is still saved.
    if (!state) return SavePlayerData();
    const KnittingRaceStageConfig* stage = GetStageConfigById(_playerData->currentStageId);
    if (Participant* user = FirstUser(*state)) user->currentStep = stage ? std::min(wins, Requirement(*stage)) : wins;
    StoreAndAnnounce(*state);
}

// Builds a separate list from the saved entries, leaving the claim itself untouched; null entries
// and amounts of 0 or less are left out.
std::vector<RewardModel> KnittingRaceManager::GetPendingStageRewardsSnapshot() const {
    std::vector<RewardModel> rewards;
    if (!HasPendingStageRewards() || !_playerData->pendingStageRewards) return rewards;
    for (const auto& entry : *_playerData->pendingStageRewards) {
        if (entry && entry->amount > 0) {
            rewards.push_back({static_cast<GoodType>(entry->goodType), entry->amount, entry->coinEquivalent});
        }
    }
    return rewards;
}

void KnittingRaceManager::PrepareState(KnittingRaceRunViewState& state, const KnittingRaceStageConfig& stage) {
    state.maxStep = Requirement(stage);
}

// Starting with no carried time means a bot must wait out its interval anew in each stage.
void KnittingRaceManager::PrepareParticipant(KnittingRaceParticipantViewData& participant,
                                             const KnittingRaceStageConfig& stage) {
    participant.currentStep = 0;
    participant.maxStep = Requirement(stage);
    participant.pendingTrySeconds = 0;
}

// The whole gap counts, with no upper limit. A clock set back gives a negative number, for which
// SimulateRaceInterval returns the state unchanged.
std::optional<double> KnittingRaceManager::SimulatedSeconds(DateTime last, DateTime now) const {
    return (now - last).TotalSeconds();
}

KnittingRaceRunViewState KnittingRaceManager::SimulateRaceInterval(const KnittingRaceRunViewState& currentState,
                                                                   const KnittingRaceStageConfig& stageConfig,
                                                                   double elapsedSeconds) {
    if (!currentState.participants || elapsedSeconds <= 0) return currentState;
    // The clone leaves out null participants, so positions may differ from those in currentState;
    // the clocks below must use the clone's positions.
    KnittingRaceRunViewState state = *CloneRunViewState(&currentState);
    const int requirement = Requirement(stageConfig);
    if (_playerData) SyncUser(state, requirement);
    std::vector<WeeklyRace::AttemptClock> clocks;
    std::vector<const KnittingRaceBotTypeConfig*> kinds;
    auto& participants = *state.participants;
    for (size_t i = 0; i < participants.size(); ++i) {
        const auto& bot = participants[i];
        if (!bot || bot->isUser || bot->currentStep >= requirement) continue;
        const KnittingRaceBotTypeConfig* kind = GetBotTypeConfig(bot->botType);
        // A bot of unknown kind, or one whose interval is 0 or less, gets no clock and stays where
        // it is.
        if (!kind || kind->tryIntervalSeconds <= 0) continue;
        // An interval of 0.01 seconds is raised to 0.1, so ten minutes away cost at most about
        // 6,000 tries for that bot instead of 60,000.
        const double interval = std::max<double>(kind->tryIntervalSeconds, MinTryIntervalSeconds);
        clocks.push_back(WeeklyRace::StartClock(i, interval, bot->pendingTrySeconds));
        // Indexed by participant, not by clock. Entries without a clock stay null, and the
        // callback below never reads them because it is given clocks only.
        kinds.resize(participants.size());
        kinds[i] = kind;
    }
    if (clocks.empty()) return state;
    const bool streak = IsStreakRequired();
    WeeklyRace::RunAttempts(clocks, elapsedSeconds, std::nullopt, [&](const WeeklyRace::AttemptClock& clock) {
        KnittingRaceParticipantViewData& bot = *participants[clock.participant];
        // The setting is a percentage: 35 becomes 0.35, and values below 0 or above 100 are held
        // to 0 and 1.
        const float p = std::clamp(kinds[clock.participant]->successProbabilityPercent / 100.0f, 0.0f, 1.0f);
        if (engine::Random::Shared().Value() < p) {
            bot.currentStep = std::min(bot.currentStep + 1, requirement);
        } else if (streak) {
            // Bots live under the streak rule as well: one failed try takes a bot from 4 steps to
            // 0.
            bot.currentStep = 0;
        }
        return bot.currentStep >= requirement;
    });
    // Time waited since the last try is kept for the next StartClock, so many short simulations do
    // not keep restarting a bot's wait.
    for (const WeeklyRace::AttemptClock& clock : clocks)
        participants[clock.participant]->pendingTrySeconds = clock.since;
    return state;
}

// Tells that someone has finished, player or bot, but not who. The state must have its
// participants list, which is read without a test.
bool KnittingRaceManager::IsStageDecided(const KnittingRaceRunViewState& state,
                                         const KnittingRaceStageConfig& stage) const {
    const int requirement = Requirement(stage);
    return std::ranges::any_of(*state.participants,
                               [requirement](const auto& p) { return p && p->currentStep >= requirement; });
}

// Takes the requirement from the state's maxStep, raised to at least 1. Returns true only if the
// bot gained a step; `shown` serves the log alone.
bool KnittingRaceManager::AddDebugWin(KnittingRaceParticipantViewData& bot, const KnittingRaceRunViewState& state,
                                      int shown) {
    const int requirement = std::max(1, state.maxStep);
    if (bot.currentStep >= requirement) {
        Log::Info("[KnittingRace][Debug] AddWinToBot({0}): bot '{1}' already finished ({2}/{3}).", shown,
                  bot.displayName, bot.currentStep, requirement);
        return false;
    }
    const int before = bot.currentStep;
    bot.currentStep = std::min(before + 1, requirement);
    Log::Info("[KnittingRace][Debug] AddWinToBot({0}): bot '{1}' step {2}->{3}/{4}", shown, bot.displayName, before,
              bot.currentStep, requirement);
    return true;
}

// No source gives no value, but any source gives a state with a participants list, empty if the
// source had none. Null entries are dropped, so a list of three with one null comes out as two.
std::optional<KnittingRaceRunViewState> KnittingRaceManager::CloneRunViewState(const KnittingRaceRunViewState* source) {
    if (!source) return std::nullopt;
    KnittingRaceRunViewState copy;
    copy.stageId = source->stageId;
    copy.maxStep = source->maxStep;
    copy.leaderParticipantId = source->leaderParticipantId;
    copy.participants.emplace();
    if (source->participants) {
        for (const auto& participant : *source->participants) {
            if (participant) copy.participants->push_back(participant);
        }
    }
    return copy;
}

void KnittingRaceManager::Debug_ResetKnittingRace() {
    Log::Info("[KnittingRace][Debug] ResetKnittingRace called.");
    DebugReset();
}

// This and the three helpers below pass straight to the weekly races' shared ones; here the config
// entry is first split into its type, amount and coin equivalent.
Ref<Node> KnittingRaceUtilities::GetRewardObject(const KnittingRaceStageConfig::RewardEntry& rewardEntry,
                                                 bool packBubbleClickable) {
    return WeeklyRace::GetRewardObject(rewardEntry.goodType, rewardEntry.amount, rewardEntry.coinEquivalent,
                                       packBubbleClickable);
}

std::string KnittingRaceUtilities::TruncateString(const std::string& text, int x) {
    return WeeklyRace::TruncateString(text, x);
}

bool KnittingRaceUtilities::TryMapGoodType(int rawGoodType, GoodType& mapped) {
    return WeeklyRace::TryMapGoodType(rawGoodType, mapped);
}

void KnittingRaceUtilities::ApplyGoods(int goodType, int amount, int coinEquivalent, const std::string& source) {
    WeeklyRace::ApplyGoods(goodType, amount, coinEquivalent, source);
}

}  // namespace vintral
