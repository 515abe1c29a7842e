#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/economy/rewards/RewardRequest.h"
#include "game/foundation/save/PlayerData.h"
#include "game/races/records/KnittingRacePlayerData.h"
#include "game/races/rope/KnittingRaceConfig.h"
#include "game/races/weekly/WeeklyRaceManager.h"

namespace vintral {

class KnittingRaceManager;

/// The rope race's records and texts, for the weekly races' shared manager.
struct KnittingRaceTraits {
    using Manager = KnittingRaceManager;
    using RemoteConfig = KnittingRaceRemoteConfig;
    using PlayerDataRecord = KnittingRacePlayerData;
    using StageConfig = KnittingRaceStageConfig;
    using BotTypeConfig = KnittingRaceBotTypeConfig;
    using RunViewState = KnittingRaceRunViewState;
    using Participant = KnittingRaceParticipantViewData;

    static constexpr std::string_view LogName = "KnittingRaceManager";
    /// A level played asks for the popup only with no stage running, shown to the player or not.
    static constexpr bool PopupAsksWhileAStageRunsUnshown = false;
    static constexpr std::string_view Trace = "[KnittingRace]";
    static constexpr std::string_view RewardSource = "knitting_race";
    static constexpr std::string_view StartRewardSource = "knitting_race_start_reward";
    static constexpr std::string_view SkewWindow =
        "[KnittingRaceManager] SkewWindow: remaining>{0}d; snapped to current anchor.";
    static constexpr std::string_view SkewAnchor =
        "[KnittingRaceManager] SkewAnchor: recorded anchor too far ahead; normalized to computed anchor.";
    static constexpr std::string_view SeasonStarted = "knitting_race_season_started";
    static constexpr std::string_view SeasonEnded = "knitting_race_season_ended";
    static constexpr std::string_view StageStarted = "knitting_race_stage_started";
    static constexpr std::string_view StageCompleted = "knitting_race_stage_completed";
    static constexpr std::string_view RemoteLoadFailure =
        "[KnittingRaceManager] Failed to load remote config, falling down to default remote config: {0}";
    static constexpr std::string_view PlayerDataLoadFailure =
        "[KnittingRaceManager] Failed to load playerData, falling down to default playerData: ";
    static constexpr std::string_view NoStageConfig = "[KnittingRaceManager] StartStage: No stage config for id={0}";
    static constexpr std::string_view NoCurrentStage =
        "[KnittingRaceManager] BuildInitialRunViewStateForCurrentStage: CurrentStageId < 0";
    static constexpr std::string_view NoCurrentStageConfig =
        "[KnittingRaceManager] BuildInitialRunViewStateForCurrentStage: No stage config for id={0}";
    static constexpr std::string_view NameFailed = "[KnittingRaceManager] UserNameProvider.GetRandomName failed: {0}";
    static constexpr std::string_view InvalidWeights =
        "[KnittingRaceManager] ChooseBotTypeByWeights: Invalid botTypes or botTypeWeights in RC for {0}";
    static constexpr std::string_view AutoClaimStartReward =
        "[KnittingRace] TryAutoClaimPendingStartRewardOnInit: pending start reward exists, auto-claiming.";
    static constexpr std::string_view AutoConfirmLoss =
        "[KnittingRace] TryAutoConfirmPendingLoseResultOnInit: pending lose result already seen, auto-confirming.";
    static constexpr std::string_view NotRunning = "[KnittingRace] SimulateRaceUpToNow: HasActiveRun=false, abort.";
    static constexpr std::string_view Frozen =
        "[KnittingRace] SimulateRaceUpToNow: pending stage result exists, simulation frozen.";
    static constexpr std::string_view LoopRuns =
        "[KnittingRace] SimulationLoop tick: HasActiveRun=true. Running SimulateRaceUpToNow.";
    static constexpr std::string_view LoopSkips =
        "[KnittingRace] SimulationLoop tick: HasActiveRun=false. Skipping simulation.";
    static constexpr std::string_view MySelfNotRunning =
        "[KnittingRace][Debug] AddWinToMySelf: HasActiveRun=false, aborted.";
    static constexpr std::string_view MySelfPending =
        "[KnittingRace][Debug] AddWinToMySelf: hasPendingStageResult=true, aborted.";
    static constexpr std::string_view MySelfWins = "[KnittingRace][Debug] AddWinToMySelf: calling OnLevelCompleted().";
    static constexpr std::string_view BotNotRunning =
        "[KnittingRace][Debug] AddWinToBot({0}): HasActiveRun=false, aborted.";
    static constexpr std::string_view BotNoData =
        "[KnittingRace][Debug] AddWinToBot: _knittingRacePlayerData is null, aborted.";
    static constexpr std::string_view BotPending =
        "[KnittingRace][Debug] AddWinToBot: hasPendingStageResult=true, aborted.";
    static constexpr std::string_view BotNoStage =
        "[KnittingRace][Debug] AddWinToBot({0}): stageConfig is null, aborted.";
    static constexpr std::string_view BotNoState =
        "[KnittingRace][Debug] AddWinToBot: currentRunViewState invalid, aborted.";
    static constexpr std::string_view BotNone = "[KnittingRace][Debug] AddWinToBot: no bots in race, aborted.";
    static constexpr std::string_view BotOutside =
        "[KnittingRace][Debug] AddWinToBot({0}): not enough bots in race (count={1}), aborted.";
    static constexpr std::string_view StartRewardMade =
        "[KnittingRace] MaybeCreateStartRewardForStage: stageId={0}, hasGoodToStart={1}, seconds={2}";
    static constexpr std::string_view PrizesMade =
        "[KnittingRace] MaybeCreatePendingStageRewards: stageId={0}, count={1}";
    static constexpr std::string_view ResultPending =
        "[KnittingRace] MarkStageCompletedPendingAck: stageId={0}, userWon={1}";
    static constexpr std::string_view StageHandled = "[KnittingRace] HandleStageCompletion: stageId={0}, userWon={1}";
    static constexpr std::string_view PrizesClaimed =
        "[KnittingRace] ClaimPendingStageRewardsNow: stageId={0}, count={1}";
    static const SavedText& Key() { return PlayerData::KnittingRacePlayerDataJson; }
};

/// The rope race, "Rope Race": a weekly race of three stages, each won by the first to reach its number of won levels,
/// against bots that try levels on the wall clock, also while the game is closed. The player wins a tie. Under the
/// streak rule a lost level, or a level left by leaving the app, sets the player's wins back to 0.
class KnittingRaceManager final : public WeeklyRaceManager<KnittingRaceTraits> {
public:
    using KnittingRaceStageResult = WeeklyRaceStageResult;

    bool IsStreakRequired() const { return _remoteConfig && _remoteConfig->isStreakRequired; }

    /// A won level of the running stage.
    void OnLevelCompleted();
    /// A lost one: under the streak rule the wins go back to 0.
    void OnLevelFailed();
    /// Leaving the app in a level counts as losing it, under the streak rule, until the player comes back.
    void HandleAppExit();
    void HandleAppReturn();

    /// The prizes of a won stage that wait to be collected, of positive amount.
    std::vector<RewardModel> GetPendingStageRewardsSnapshot() const;
    /// Bots whose kind has a positive interval try every interval, at least a tenth of a second; the first to reach
    /// the requirement stops everyone.
    KnittingRaceRunViewState SimulateRaceInterval(const KnittingRaceRunViewState& currentState,
                                                  const KnittingRaceStageConfig& stageConfig, double elapsedSeconds);
    static std::optional<KnittingRaceRunViewState> CloneRunViewState(const KnittingRaceRunViewState* source);

    void Debug_ResetKnittingRace();

private:
    friend class WeeklyRaceManager<KnittingRaceTraits>;

    void OnAwakeEvent() override;

    static int Score(const KnittingRaceParticipantViewData& participant) { return participant.currentStep; }
    static int Requirement(const KnittingRaceStageConfig& stage) { return std::max(1, stage.stageWinRequirement); }
    void PrepareRemoteConfig(KnittingRaceRemoteConfig&) {}
    static void ResetStageScore(KnittingRacePlayerData& data) { data.currentStageWinCount = 0; }
    void PrepareState(KnittingRaceRunViewState& state, const KnittingRaceStageConfig& stage);
    void PrepareParticipant(KnittingRaceParticipantViewData& participant, const KnittingRaceStageConfig& stage);
    std::optional<double> SimulatedSeconds(DateTime last, DateTime now) const;
    bool IsStageDecided(const KnittingRaceRunViewState& state, const KnittingRaceStageConfig& stage) const;
    bool AddDebugWin(KnittingRaceParticipantViewData& bot, const KnittingRaceRunViewState& state, int shown);
    /// The player's steps are the stage's won levels.
    void SyncUser(KnittingRaceRunViewState& state, int requirement);

    bool _hasExitSnapshot = false;
    int _exitSnapshotStageId = -1;
    int _exitSnapshotStageWinCount = 0;
};

/// How the rope race's goods become inventory, and how its screens show prizes and names.
namespace KnittingRaceUtilities {

/// A prize's icon for the caller to place: the catalogue's, else a node "good_{type}" that writes "{type} x{amount}".
Ref<Node> GetRewardObject(const KnittingRaceStageConfig::RewardEntry& rewardEntry, bool packBubbleClickable);
/// The first `x` characters and "..", for a longer text; nothing for `x` below 1.
std::string TruncateString(const std::string& text, int x);
bool TryMapGoodType(int rawGoodType, GoodType& mapped);
void ApplyGoods(int goodType, int amount, int coinEquivalent, const std::string& source);

}  // namespace KnittingRaceUtilities

}  // namespace vintral
