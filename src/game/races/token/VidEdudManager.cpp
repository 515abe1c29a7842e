/*
 * Applies the token race's rules on top of the shared weekly manager. A level event recalculates
 * the state and brings the bots up to now first; a win then adds the player's tokens, saves and
 * announces them, and tests for the end of the stage. The player's count is held in the saved
 * record and copied into the run view state, where the bots' counts are kept. Bots advance through
 * random attempts over the elapsed seconds that fall inside the stage, and time alone decides when
 * a stage is over.
 */
#include "game/races/token/VidEdudManager.h"

#include "engine/core/Random.h"
#include "game/boosters/timed/DoubleRewardManager.h"
#include "game/foundation/slots/Orders.h"
#include "game/levels/order/LevelManager.h"
#include "game/levels/outcome/OutcomeViews.h"
#include "game/races/token/VidEdudMainButtonController.h"
#include "game/races/weekly/WeeklyRaceDisplay.h"
#include "game/races/weekly/WeeklyRaceManagerImpl.h"

namespace vintral {

// The shared manager's template members are instantiated here, where its Impl header is included,
// so that other sources can link to them.
template class WeeklyRaceManager<VidEdudTraits>;

void VidEdudManager::OnAwakeEvent() {
    LevelCompleted.Join("VidEdudManager.OnLevelCompleted", *this, [this](const LevelEnd&) { OnLevelCompleted(); });
    LevelFailed.Join("VidEdudManager.OnLevelFailed", *this, [this](const LevelEnd&) { OnLevelFailed(); });
    LevelStartNotices.Join("VidEdudManager.NotifyLevelPlayedForForcePopup", *this,
                           [this] { NotifyLevelPlayedForForcePopup(); });
    // The rope race's panel comes first in the chain: when it shows, this one stays hidden.
    WinScreenShowsRace.Join("VidEdudManager", *this, [this] { return HasActiveRun(); });
}

int VidEdudManager::GetBaseTokenGainForCurrentLevel() const {
    int difficulty = 0;
    // A difficulty that cannot be read counts as 0, so an exception here does not cost the player
    // the tokens of a won level.
    try {
        if (const Ref<LevelManager> level = LevelManager::Instance())
            difficulty = std::max(level->currentDifficultyId, 0);
    } catch (const std::exception& error) {
        DebugLog(std::string("[VidEdudManager] GetBaseTokenGainForCurrentLevel: difficulty couldn't read, 0 in use. ") +
                 error.what());
        difficulty = 0;
    }
    const std::vector<int>* counts =
        _remoteConfig && _remoteConfig->hardLevelsTokenCounts ? &*_remoteConfig->hardLevelsTokenCounts : nullptr;
    if (!counts || counts->empty()) return 1;
    // Difficulties past the end of the list take its last entry, and an entry below 1 is raised to
    // 1. With counts {1, 3, 5}, difficulty 1 gives 3 and difficulty 4 gives 5. The unsigned
    // comparison relies on the floor of 0 above, since a negative difficulty would turn into a
    // huge index.
    return std::max((*counts)[std::min<size_t>(difficulty, counts->size() - 1)], 1);
}

int VidEdudManager::GetEffectiveTokenGainForCurrentLevel(int& baseTokens, bool& isDoubleActive) const {
    // The base is reported undoubled beside the flag: a base of 3 in a double period returns 6 and
    // leaves 3 and true in the outputs.
    baseTokens = GetBaseTokenGainForCurrentLevel();
    isDoubleActive = DoubleRewardManager::IsSnapshotActiveForCurrentAttempt();
    return isDoubleActive ? baseTokens * 2 : baseTokens;
}

void VidEdudManager::OnLevelCompleted() {
    RecalculateState();
    if (!HasActiveRun() || HasPendingStageResult()) return;
    // The bots are simulated before the run view state is fetched below, so the player's new count
    // and the leader are written into the state that the simulation left.
    SimulateRaceUpToNow(false);
    if (!GetStageConfigById(_playerData->currentStageId)) return;
    int baseTokens = 0;
    bool isDoubleActive = false;
    const int gain = GetEffectiveTokenGainForCurrentLevel(baseTokens, isDoubleActive);
    // The addition stops at the integer limit instead of wrapping round to a negative count.
    _playerData->currentStageTokenCount = std::max(0, engine::SaturatingAdd(_playerData->currentStageTokenCount, gain));
    VidEdudMainButtonController::EnqueueLandingTokenAnim(baseTokens, isDoubleActive);
    if (VidEdudRunViewState* state = CurrentRunViewState()) {
        // The state carries its own copy of the player's count. It has to be renewed before the
        // leader is computed, or the leader would be chosen from the count before this win.
        if (Participant* user = FirstUser(*state)) user->currentTokens = _playerData->currentStageTokenCount;
        state->leaderParticipantId = ComputeLeaderParticipantId(state).value_or("");
    }
    // The gain is saved and announced before the stage's end is tested, so it already counts if
    // this win arrives as the time runs out.
    SavePlayerData();
    RaiseUpdated();
    CheckAndHandleStageCompletion();
    _shouldForceShowRunViewOnLanding = true;
}

void VidEdudManager::OnLevelFailed() {
    RecalculateState();
    if (!HasActiveRun() || HasPendingStageResult()) return;
    SimulateRaceUpToNow(false);
    // No tokens are added after a loss, but the bots may have moved, so the state is still stored
    // and announced.
    if (VidEdudRunViewState* state = CurrentRunViewState()) StoreAndAnnounce(*state);
    CheckAndHandleStageCompletion();
}

std::optional<DateTime> VidEdudManager::StageStart() const {
    // Ticks below 1 mean that no stage start is recorded.
    if (!_playerData || _playerData->currentStageStartUtcTicks < 1) return std::nullopt;
    return DateTime::FromTicks(_playerData->currentStageStartUtcTicks, DateKind::Utc);
}

bool VidEdudManager::TryGetStageRemaining(TimeSpan& remaining) const {
    remaining = TimeSpan();
    if (!HasActiveRun()) return false;
    const std::optional<DateTime> start = StageStart();
    const VidEdudStageConfig* stage = GetStageConfigById(_playerData->currentStageId);
    if (!start || !stage) return false;
    // A true result with zero means that the time is up, while false means that there is no stage
    // to measure. A stage of 600 seconds that began 605 seconds ago gives true and zero.
    remaining = std::max(start->AddSeconds(Duration(*stage)) - GetNowUtc(), TimeSpan());
    return true;
}

void VidEdudManager::ForceCheckStageCompletionNow() {
    if (!HasActiveRun() || HasPendingStageResult()) return;
    SimulateRaceUpToNow(true);
    CheckAndHandleStageCompletion();
}

std::vector<VidEdudStageConfig::RewardEntry> VidEdudManager::GetPendingStageRewardsSnapshot() const {
    std::vector<VidEdudStageConfig::RewardEntry> rewards;
    if (!HasPendingStageRewards() || !_playerData->pendingStageRewards) return rewards;
    for (const auto& entry : *_playerData->pendingStageRewards) {
        // Null entries and amounts of 0 or less are dropped, so the list can come back empty even
        // while rewards are pending.
        if (entry && entry->amount > 0) rewards.push_back({entry->goodType, entry->amount, entry->coinEquivalent});
    }
    return rewards;
}

void VidEdudManager::PrepareParticipant(VidEdudParticipantViewData& participant, const VidEdudStageConfig&) {
    participant.currentTokens = 0;
    participant.pendingTrySeconds = 0;
}

std::optional<double> VidEdudManager::SimulatedSeconds(DateTime last, DateTime now) const {
    const std::optional<DateTime> start = StageStart();
    const VidEdudStageConfig* stage = GetStageConfigById(_playerData->currentStageId);
    if (!start || !stage) return (now - last).TotalSeconds();
    // The span is cut to the stage's window at both ends. For a stage of 600 seconds begun at
    // 12:00, a span from 12:08 to 12:15 yields the 120 seconds up to 12:10. Without a start or a
    // config there is no window, and the whole span counts.
    const DateTime from = std::max(last, *start);
    const DateTime to = std::min(now, start->AddSeconds(Duration(*stage)));
    if (to <= from) {
        DebugLog("[VidEdud] SimulateRaceUpToNow: stage already finished in this interval, nothing to simulate.");
        return std::nullopt;
    }
    return (to - from).TotalSeconds();
}

int VidEdudManager::ChooseDifficultyIndexByWeights(const VidEdudBotTypeConfig* botCfg) const {
    // Without weights each draw falls on index 0, the first entry of the token counts.
    if (!botCfg || !botCfg->difficultyWeights || botCfg->difficultyWeights->empty()) return 0;
    return WeeklyRace::DrawWeightedIndex(*botCfg->difficultyWeights, botCfg->difficultyWeights->size());
}

int VidEdudManager::GetBotEffectiveTokenGainForTry(const VidEdudBotTypeConfig* botCfg, int& difficultyIndex,
                                                   bool& isDoubleActive) const {
    difficultyIndex = 0;
    isDoubleActive = false;
    int base = 1;
    const std::vector<int>* counts =
        _remoteConfig && _remoteConfig->hardLevelsTokenCounts ? &*_remoteConfig->hardLevelsTokenCounts : nullptr;
    if (counts && !counts->empty()) {
        difficultyIndex = ChooseDifficultyIndexByWeights(botCfg);
        const int last = static_cast<int>(counts->size()) - 1;
        // The weights and the token counts are separate lists that may differ in length, so a
        // drawn index past the last count is cut to it.
        base = std::max((*counts)[std::clamp(difficultyIndex, 0, last)], 1);
    }
    const int chance = botCfg ? botCfg->doubleRewardChancePercent : 0;
    // Doubling is drawn anew for each call, apart from the player's own double period. A chance of
    // 25 becomes a threshold of 0.25, and a missing config gives 0.
    isDoubleActive = engine::Random::Shared().Value() < std::clamp(chance / 100.0f, 0.0f, 1.0f);
    return isDoubleActive ? base * 2 : base;
}

VidEdudRunViewState VidEdudManager::SimulateRaceInterval(const VidEdudRunViewState& currentState,
                                                         const VidEdudStageConfig&, double elapsedSeconds) {
    if (!currentState.participants || elapsedSeconds <= 0) return currentState;
    // The work is done on a clone, so the caller's state stays as it was. The clone also leaves
    // out null participants, and the positions used below refer to its list.
    VidEdudRunViewState state = *CloneRunViewState(&currentState);
    auto& participants = *state.participants;
    for (auto& participant : participants) {
        if (participant && participant->isUser && _playerData) {
            // The saved record has the last word on the player's tokens; the simulation itself
            // adds tokens to bots only.
            participant->currentTokens = std::max(0, _playerData->currentStageTokenCount);
        }
    }
    std::vector<WeeklyRace::AttemptClock> clocks;
    // This list is indexed by participant and not by clock, since participants without a clock
    // leave gaps between the two.
    std::vector<const VidEdudBotTypeConfig*> kinds(participants.size(), nullptr);
    for (size_t i = 0; i < participants.size(); ++i) {
        const auto& bot = participants[i];
        if (!bot || bot->isUser) continue;
        const VidEdudBotTypeConfig* kind = GetBotTypeConfig(bot->botType);
        // A bot without a known type or a positive interval gets no clock and keeps its tokens.
        if (!kind || kind->tryIntervalSeconds <= 0) continue;
        // The seconds a bot has already waited seed its clock and are written back after the run,
        // so short intervals between calls still add up to an attempt.
        clocks.push_back(WeeklyRace::StartClock(i, kind->tryIntervalSeconds, bot->pendingTrySeconds));
        kinds[i] = kind;
    }
    if (clocks.empty()) return state;
    WeeklyRace::RunAttempts(
        clocks, elapsedSeconds, MAX_ATTEMPTS,
        [&](const WeeklyRace::AttemptClock& clock) {
            const VidEdudBotTypeConfig* kind = kinds[clock.participant];
            // A configured 40 becomes 0.4, and values outside 0 to 100 are cut to that range.
            const float p = std::clamp(kind->successProbabilityPercent / 100.0f, 0.0f, 1.0f);
            if (engine::Random::Shared().Value() < p) {
                int difficulty = 0;
                bool doubled = false;
                participants[clock.participant]->currentTokens +=
                    GetBotEffectiveTokenGainForTry(kind, difficulty, doubled);
            }
            return false;
        },
        debugSimulationLogs ? "[VidEdud]   MAX_ATTEMPTS reached, breaking to avoid infinite loop." : "");
    for (const WeeklyRace::AttemptClock& clock : clocks)
        participants[clock.participant]->pendingTrySeconds = clock.since;
    return state;
}

bool VidEdudManager::IsStageDecided(const VidEdudRunViewState&, const VidEdudStageConfig& stage) const {
    const std::optional<DateTime> start = StageStart();
    // The tokens play no part here. A stage of 600 seconds is undecided at 599 seconds and decided
    // at 600, and without a recorded start it stays undecided.
    return start && (GetNowUtc() - *start).TotalSeconds() >= Duration(stage);
}

bool VidEdudManager::AddDebugWin(VidEdudParticipantViewData& bot, const VidEdudRunViewState&, int shown) {
    const int before = bot.currentTokens;
    bot.currentTokens = before + 1;
    Log::Info("[VidEdud][Debug] AddWinToBot({0}): bot '{1}' tokens {2}->{3}", shown, bot.displayName, before,
              bot.currentTokens);
    return true;
}

std::optional<VidEdudRunViewState> VidEdudManager::CloneRunViewState(const VidEdudRunViewState* source) {
    if (!source) return std::nullopt;
    VidEdudRunViewState copy;
    copy.stageId = source->stageId;
    copy.leaderParticipantId = source->leaderParticipantId;
    // The copy gets a participant list even when the source has none, so callers can dereference
    // it.
    copy.participants.emplace();
    if (source->participants) {
        for (const auto& participant : *source->participants) {
            if (!participant) continue;
            VidEdudParticipantViewData entry = *participant;
            entry.badgeId.reset();
            copy.participants->push_back(entry);
        }
    }
    return copy;
}

void VidEdudManager::Debug_ResetVidEdud() {
    Log::Info("[VidEdud][Debug] ResetVidEdud called.");
    DebugReset();
}

std::string VidEdudUtilities::TruncateString(const std::string& text, int x) {
    return WeeklyRace::TruncateString(text, x);
}

bool VidEdudUtilities::TryMapGoodType(int rawGoodType, GoodType& mapped) {
    return WeeklyRace::TryMapGoodType(rawGoodType, mapped);
}

Ref<Node> VidEdudUtilities::GetRewardObject(const VidEdudStageConfig::RewardEntry& rewardEntry,
                                            bool packBubbleClickable) {
    // The shared function takes plain values, so the entry is handed over field by field.
    return WeeklyRace::GetRewardObject(rewardEntry.goodType, rewardEntry.amount, rewardEntry.coinEquivalent,
                                       packBubbleClickable);
}

void VidEdudUtilities::ApplyGoods(int goodType, int amount, int coinEquivalent, const std::string& source) {
    WeeklyRace::ApplyGoods(goodType, amount, coinEquivalent, source);
}

}  // namespace vintral
