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
    static constexpr std::string_view Trace = "[KnittingRace]";
    static constexpr std::string_view DebugTag = "[KnittingRace][Debug]";
    static constexpr std::string_view PlayerDataName = "_knittingRacePlayerData";
    static constexpr std::string_view EventPrefix = "knitting_race";
    static constexpr std::string_view RewardSource = "knitting_race";
    static constexpr std::string_view StartRewardSource = "knitting_race_start_reward";
    static constexpr std::string_view RemoteLoadFailure =
        "Failed to load remote config, falling down to default remote config: ";
    static constexpr std::string_view PlayerDataLoadFailure =
        "Failed to load playerData, falling down to default playerData: ";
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
    void ResetStageScore(KnittingRacePlayerData& data) { data.currentStageWinCount = 0; }
    void PrepareState(KnittingRaceRunViewState& state, const KnittingRaceStageConfig& stage);
    void PrepareParticipant(KnittingRaceParticipantViewData& participant, const KnittingRaceStageConfig& stage);
    std::optional<double> SimulatedSeconds(DateTime last, DateTime now) const;
    bool IsStageDecided(const KnittingRaceRunViewState& state, const KnittingRaceStageConfig& stage) const;
    void SettlePendingPrizesForNewWeek(KnittingRacePlayerData& data);
    bool AddDebugWin(KnittingRaceParticipantViewData& bot, const KnittingRaceRunViewState& state, int shown);
    /// The player's steps are the stage's won levels.
    void SyncUser(KnittingRaceRunViewState& state, int requirement);

    bool _hasExitSnapshot = false;
    int _exitSnapshotStageId = -1;
    int _exitSnapshotStageWinCount = 0;
};

/// How the rope race's goods become inventory.
namespace KnittingRaceUtilities {

bool TryMapGoodType(int rawGoodType, GoodType& mapped);
void ApplyGoods(int goodType, int amount, int coinEquivalent, const std::string& source);

}  // namespace KnittingRaceUtilities

}  // namespace vintral
