#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/foundation/save/PlayerData.h"
#include "game/races/records/VidEdudPlayerData.h"
#include "game/races/token/VidEdudConfig.h"
#include "game/races/weekly/WeeklyRaceManager.h"

namespace vintral {

class VidEdudManager;

/// The token race's records and texts, for the weekly races' shared manager.
struct VidEdudTraits {
    using Manager = VidEdudManager;
    using RemoteConfig = VidEdudRemoteConfig;
    using PlayerDataRecord = VidEdudPlayerData;
    using StageConfig = VidEdudStageConfig;
    using BotTypeConfig = VidEdudBotTypeConfig;
    using RunViewState = VidEdudRunViewState;
    using Participant = VidEdudParticipantViewData;

    static constexpr std::string_view LogName = "VidEdudManager";
    /// A level played asks for the popup while no run is active: a stage that no screen has shown yet counts as none.
    static constexpr bool PopupAsksWhileAStageRunsUnshown = true;
    static constexpr std::string_view Trace = "[VidEdud]";
    static constexpr std::string_view RewardSource = "vid_edud";
    static constexpr std::string_view StartRewardSource = "vid_edud_start_reward";
    static constexpr std::string_view SkewWindow =
        "[VidEdudManager] SkewWindow: remaining>{0}d; snapped to current anchor.";
    static constexpr std::string_view SkewAnchor =
        "[VidEdudManager] SkewAnchor: recorded anchor too far ahead; normalized to computed anchor.";
    static constexpr std::string_view SeasonStarted = "vid_edud_season_started";
    static constexpr std::string_view SeasonEnded = "vid_edud_season_ended";
    static constexpr std::string_view StageStarted = "vid_edud_stage_started";
    static constexpr std::string_view StageCompleted = "vid_edud_stage_completed";
    static constexpr std::string_view RemoteLoadFailure =
        "[VidEdudManager] Failed to load remote config, falling back to default: {0}";
    static constexpr std::string_view PlayerDataLoadFailure =
        "[VidEdudManager] Failed to load playerData, falling back to default: ";
    static constexpr std::string_view NoStageConfig = "[VidEdudManager] StartStage: No stage config for id={0}";
    static constexpr std::string_view NoCurrentStage =
        "[VidEdudManager] BuildInitialRunViewStateForCurrentStage: CurrentStageId < 0";
    static constexpr std::string_view NoCurrentStageConfig =
        "[VidEdudManager] BuildInitialRunViewStateForCurrentStage: No stage config for id={0}";
    static constexpr std::string_view NameFailed = "[VidEdudManager] UserNameProvider.GetRandomName failed: {0}";
    static constexpr std::string_view InvalidWeights =
        "[VidEdudManager] ChooseBotTypeByWeights: Invalid botTypes or botTypeWeights in RC for {0}";
    static constexpr std::string_view AutoClaimStartReward =
        "[VidEdud] TryAutoClaimPendingStartRewardOnInit: pending start reward exists, auto-claiming.";
    static constexpr std::string_view AutoConfirmLoss =
        "[VidEdud] TryAutoConfirmPendingLoseResultOnInit: pending lose result already seen, auto-confirming.";
    static constexpr std::string_view NotRunning = "[VidEdud] SimulateRaceUpToNow: HasActiveRun=false, abort.";
    static constexpr std::string_view Frozen =
        "[VidEdud] SimulateRaceUpToNow: pending stage result exists, simulation frozen.";
    static constexpr std::string_view LoopRuns =
        "[VidEdud] SimulationLoop tick: HasActiveRun=true. Running SimulateRaceUpToNow.";
    static constexpr std::string_view LoopSkips =
        "[VidEdud] SimulationLoop tick: HasActiveRun=false. Skipping simulation.";
    static constexpr std::string_view MySelfNotRunning =
        "[VidEdud][Debug] AddWinToMySelf: HasActiveRun=false, aborted.";
    static constexpr std::string_view MySelfPending =
        "[VidEdud][Debug] AddWinToMySelf: hasPendingStageResult=true, aborted.";
    static constexpr std::string_view MySelfWins = "[VidEdud][Debug] AddWinToMySelf: calling OnLevelCompleted().";
    static constexpr std::string_view BotNotRunning = "[VidEdud][Debug] AddWinToBot({0}): HasActiveRun=false, aborted.";
    static constexpr std::string_view BotNoData = "[VidEdud][Debug] AddWinToBot: _playerData is null, aborted.";
    static constexpr std::string_view BotPending = "[VidEdud][Debug] AddWinToBot: hasPendingStageResult=true, aborted.";
    static constexpr std::string_view BotNoStage = "[VidEdud][Debug] AddWinToBot({0}): stageConfig is null, aborted.";
    static constexpr std::string_view BotNoState =
        "[VidEdud][Debug] AddWinToBot: currentRunViewState invalid, aborted.";
    static constexpr std::string_view BotNone = "[VidEdud][Debug] AddWinToBot: no bots in race, aborted.";
    static constexpr std::string_view BotOutside =
        "[VidEdud][Debug] AddWinToBot({0}): not enough bots in race (count={1}), aborted.";
    static constexpr std::string_view StartRewardMade =
        "[VidEdud] MaybeCreateStartRewardForStage: stageId={0}, hasGoodToStart={1}, seconds={2}";
    static constexpr std::string_view PrizesMade = "[VidEdud] MaybeCreatePendingStageRewards: stageId={0}, count={1}";
    static constexpr std::string_view ResultPending =
        "[VidEdud] MarkStageCompletedPendingAck: stageId={0}, userWon={1}";
    static constexpr std::string_view StageHandled = "[VidEdud] HandleStageCompletion: stageId={0}, userWon={1}";
    static constexpr std::string_view PrizesClaimed = "[VidEdud] ClaimPendingStageRewardsNow: stageId={0}, count={1}";
    static const SavedText& Key() { return PlayerData::VidEdudPlayerDataJson; }
};

/// The token race, "Vid Edud": a weekly race of timed stages. Each won level earns tokens by its difficulty, doubled
/// in a double-reward period; bots earn theirs on the wall clock within the stage's time, also while the game is
/// closed; when the time is up the most tokens win, the player winning a tie.
class VidEdudManager final : public WeeklyRaceManager<VidEdudTraits> {
public:
    using VidEdudStageResult = WeeklyRaceStageResult;

    /// One simulation call makes at most this many bot attempts.
    static constexpr int MAX_ATTEMPTS = 10001;

    /// Adds the level's tokens to the running stage.
    void OnLevelCompleted();
    /// Brings the bots up to date; the player's tokens stay.
    void OnLevelFailed();

    /// The time left in the running stage, never negative.
    bool TryGetStageRemaining(TimeSpan& remaining) const;
    /// When a countdown reaches zero: the bots brought up to now and the end of the stage tested.
    void ForceCheckStageCompletionNow();
    /// The prizes of a won stage that wait to be collected, of positive amount.
    std::vector<VidEdudStageConfig::RewardEntry> GetPendingStageRewardsSnapshot() const;

    /// The tokens of the level being played, by its difficulty, at least 1.
    int GetBaseTokenGainForCurrentLevel() const;
    int GetEffectiveTokenGainForCurrentLevel(int& baseTokens, bool& isDoubleActive) const;
    int GetBotEffectiveTokenGainForTry(const VidEdudBotTypeConfig* botCfg, int& difficultyIndex,
                                       bool& isDoubleActive) const;
    int ChooseDifficultyIndexByWeights(const VidEdudBotTypeConfig* botCfg) const;

    VidEdudRunViewState SimulateRaceInterval(const VidEdudRunViewState& currentState,
                                             const VidEdudStageConfig& stageConfig, double elapsedSeconds);
    /// The badge is not copied.
    static std::optional<VidEdudRunViewState> CloneRunViewState(const VidEdudRunViewState* source);

    void Debug_ResetVidEdud();

private:
    friend class WeeklyRaceManager<VidEdudTraits>;

    void OnAwakeEvent() override;

    static int Score(const VidEdudParticipantViewData& participant) { return participant.currentTokens; }
    static int Duration(const VidEdudStageConfig& stage) { return std::max(1, stage.stageDurationSeconds); }
    void PrepareRemoteConfig(VidEdudRemoteConfig& config) { config.Clamp(); }
    static void ResetStageScore(VidEdudPlayerData& data) { data.currentStageTokenCount = 0; }
    void PrepareState(VidEdudRunViewState&, const VidEdudStageConfig&) {}
    void PrepareParticipant(VidEdudParticipantViewData& participant, const VidEdudStageConfig&);
    /// The part of the span that lies inside the stage's time; nothing when none does.
    std::optional<double> SimulatedSeconds(DateTime last, DateTime now) const;
    bool IsStageDecided(const VidEdudRunViewState& state, const VidEdudStageConfig& stage) const;
    bool AddDebugWin(VidEdudParticipantViewData& bot, const VidEdudRunViewState& state, int shown);
    std::optional<DateTime> StageStart() const;
};

/// The token race's goods and texts.
namespace VidEdudUtilities {

/// The first `x` characters and "..", for a longer text; nothing for `x` below 1.
std::string TruncateString(const std::string& text, int x);
bool TryMapGoodType(int rawGoodType, GoodType& mapped);
/// A prize's icon for the caller to place: the catalogue's, else a node "good_{type}" that writes "{type} x{amount}".
Ref<Node> GetRewardObject(const VidEdudStageConfig::RewardEntry& rewardEntry, bool packBubbleClickable);
void ApplyGoods(int goodType, int amount, int coinEquivalent, const std::string& source);

}  // namespace VidEdudUtilities

}  // namespace vintral
