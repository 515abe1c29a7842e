#include "app/walks/WeeklyRaceWalk.h"
#include "engine/core/Calendar.h"
#include "game/races/TokenRaceTestConfig.h"
#include "game/races/token/VidEdudManager.h"

namespace vintral {
namespace {

/// The token race of the races' tests, open six days of every week so that most of the clock's moves land in one,
/// against one bot that never wins a level. Its first two stages last a second and are played out as they start,
/// their time waited out at once: a stage is decided by time alone, but never between two starts, so that what a week
/// holds moves only by what the player does. The final stage outlasts the week's open days and is never decided: it
/// holds its tokens from start to start, and the week its start reward.
struct TokenRace {
    using Manager = VidEdudManager;
    using RemoteConfig = VidEdudRemoteConfig;
    static constexpr std::string_view Name = "VidEdudManager";
    static constexpr std::string_view RewardSource = VidEdudTraits::RewardSource;
    static constexpr std::string_view StartRewardSource = VidEdudTraits::StartRewardSource;

    static int Score(const VidEdudPlayerData& data) { return data.currentStageTokenCount; }
    static int Score(const VidEdudParticipantViewData& runner) { return runner.currentTokens; }

    static VidEdudRemoteConfig Config() {
        VidEdudRemoteConfig token = TokenRaceTestConfig();
        token.occurrences = std::vector<std::optional<WeeklyOccurrence>>{WeeklyOccurrence{1, 0, 6 * 86400, 86400}};
        (*token.botTypes)[0]->successProbabilityPercent = 0;
        for (auto& stage : *token.stages) {
            stage->stageDurationSeconds = stage->stageId < 2 ? 1 : 7 * 86400;
            stage->rewards =
                std::vector<std::optional<VidEdudStageConfig::RewardEntry>>{{{0, 100 + stage->stageId, 0}}};
            stage->goodToStart = ShopGood{GoodType::Coin1, 20 + stage->stageId, 0};
        }
        return token;
    }

    /// A second's stage: up to two levels won, its second waited out, and the stage decided, the player ahead of a bot
    /// that wins nothing.
    static void Played(VidEdudManager& race, std::mt19937& random) {
        const VidEdudStageConfig* stage = race.GetStageConfigById(race.CurrentStageId());
        if (!stage || stage->stageDurationSeconds > 1) return;
        for (int wins = int(random() % 3); wins > 0; --wins) race.OnLevelCompleted();
        engine::Calendar::PinDevice(engine::Calendar::DeviceTicks() + engine::TimeSpan::TicksPerSecond);
        engine::Calendar::PinServer(engine::Calendar::ServerTicks() + engine::TimeSpan::TicksPerSecond);
        race.ForceCheckStageCompletionNow();
    }
};

const WalkedFeatureRegistrar registrar{"the token race", [] { return std::make_unique<WeeklyRaceWalk<TokenRace>>(); }};

}  // namespace
}  // namespace vintral
