#include "app/walks/WeeklyRaceWalk.h"
#include "game/races/TokenRaceTestConfig.h"
#include "game/races/token/VidEdudManager.h"

namespace vintral {
namespace {

/// The token race of the races' tests, against one bot that never tries a level. Its stages last longer than a week's
/// open days, so that no stage is decided by the clock alone between two starts in one week: what a week holds moves
/// only by what the player does.
struct TokenRace {
    using Manager = VidEdudManager;
    using RemoteConfig = VidEdudRemoteConfig;
    static constexpr std::string_view Name = "VidEdudManager";
    static constexpr std::string_view RewardSource = VidEdudTraits::RewardSource;
    static constexpr std::string_view StartRewardSource = VidEdudTraits::StartRewardSource;

    static int Score(const VidEdudPlayerData& data) { return data.currentStageTokenCount; }

    static VidEdudRemoteConfig Config() {
        VidEdudRemoteConfig token = TokenRaceTestConfig();
        (*token.botTypes)[0]->tryIntervalSeconds = 0;
        for (auto& stage : *token.stages) {
            stage->stageDurationSeconds = 3 * 86400;
            stage->rewards =
                std::vector<std::optional<VidEdudStageConfig::RewardEntry>>{{{0, 100 + stage->stageId, 0}}};
            stage->goodToStart = ShopGood{GoodType::Coin1, 20 + stage->stageId, 0};
        }
        return token;
    }
};

const WalkedFeatureRegistrar registrar{"the token race", [] { return std::make_unique<WeeklyRaceWalk<TokenRace>>(); }};

}  // namespace
}  // namespace vintral
