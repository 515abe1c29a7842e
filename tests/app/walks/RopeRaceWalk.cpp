#include "app/walks/WeeklyRaceWalk.h"
#include "game/races/rope/KnittingRaceManager.h"

namespace vintral {
namespace {

/// The rope race open every Monday from 00:00 UTC for six days, a day of cooldown after, so that most of the clock's
/// moves land in a week: three levels win a stage, and the bots never try one, so that a stage moves by the player's
/// levels alone.
struct RopeRace {
    using Manager = KnittingRaceManager;
    using RemoteConfig = KnittingRaceRemoteConfig;
    static constexpr std::string_view Name = "KnittingRaceManager";
    static constexpr std::string_view RewardSource = KnittingRaceTraits::RewardSource;
    static constexpr std::string_view StartRewardSource = KnittingRaceTraits::StartRewardSource;

    static int Score(const KnittingRacePlayerData& data) { return data.currentStageWinCount; }
    static int Score(const KnittingRaceParticipantViewData& runner) { return runner.currentStep; }
    /// A stage moves by the player's levels, one act at a time.
    static void Played(KnittingRaceManager&, std::mt19937&) {}

    static KnittingRaceRemoteConfig Config() {
        KnittingRaceRemoteConfig rope;
        rope.enabled = true;
        rope.occurrences = std::vector<std::optional<WeeklyOccurrence>>{WeeklyOccurrence{1, 0, 6 * 86400, 86400}};
        rope.botTypes = std::vector<std::optional<KnittingRaceBotTypeConfig>>{KnittingRaceBotTypeConfig{0, 0, 0}};
        rope.stages.emplace();
        for (int id = 0; id <= 3; ++id) {
            KnittingRaceStageConfig stage;
            stage.stageId = id;
            stage.stageWinRequirement = 3;
            stage.botCount = 2;
            stage.botTypeWeights = std::vector<int>{1};
            // The replay of the final stage pays nothing: a prize paid twice is then always a fault.
            if (id < 3) {
                stage.rewards = std::vector<std::optional<KnittingRaceStageConfig::RewardEntry>>{{{0, 100 + id, 0}}};
                stage.goodToStart = ShopGood{GoodType::Coin1, 20 + id, 0};
            }
            rope.stages->push_back(stage);
        }
        return rope;
    }
};

const WalkedFeatureRegistrar registrar{"the rope race", [] { return std::make_unique<WeeklyRaceWalk<RopeRace>>(); }};

}  // namespace
}  // namespace vintral
