// The elimination race as the clock walk plays it: a day's race of three short stages, each with a start good and a
// pool of its own, locked for the day once won whole. The player starts stages, wins and loses their levels, answers
// the second stage's offer to take its share or play on, and leaves levels mid-run, so that the clock often finds
// another day with a run being run.

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/scene/Scenes.h"
#include "game/economy/currencies/Inventory.h"
#include "game/foundation/config/InstallConfiguration.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/races/sky/SkyRaceManager.h"
#include "support/ClockWalk.h"

namespace {

using namespace vintral;

/// The start goods, one of its own for each stage, so that a grant names its stage.
ICurrency* const StartGoods[3] = {&Inventory::Scissors, &Inventory::BobbinsUp, &Inventory::Shuffle};

class SkyRaceWalk final : public WalkedFeature {
public:
    void Start(AppTest& test) override {
        engine::Scenes::Register("SkyRaceWalk", [](Node& root) { InstallConfiguration(root); });
        engine::Scenes::Load(0);
        test.Step(2);
        PlayerData::Level.Set(99);
        Count(_counts);
        _coins = Inventory::Coin.Value();
        SkyRaceEventRemoteConfig config;
        config.enabled = true;
        config.unlockLevel = 100;
        config.dailyEndUtc = "00:00";
        config.stageRequirements = std::vector<int>{1, 2, 1};
        config.stepSuccess = SkyRaceStepSuccessConfig{{{1.0f}}, {{1.0f}}, {{1.0f}}};
        // Alone in the race, the player takes each pool whole, and a sum of coins tells which stages paid.
        config.otherPlayersCount = 0;
        config.stageRewards = std::vector<int>{Pools[0], Pools[1], Pools[2]};
        config.doubleReward = SkyRaceDoubleRewardConfig{{}, {{true}}, {}};
        config.goodToStart = std::vector<std::optional<ShopGood>>{
            ShopGood{GoodType::Scissors, 1, 0}, ShopGood{GoodType::BobbinsUp, 1, 0}, ShopGood{GoodType::Shuffle, 1, 0}};
        config.lockAfterFullSuccess = true;
        config.cooldownSeconds = 0;
        config.Clamp();
        RemoteManager::Instance()->Record<SkyRaceEventRemoteConfig>() = config;
        Node::Create("SkyRaceManager").Add<SkyRaceManager>();
        test.Step(2);
        // The home screen's opening fails a run left mid-level.
        MainMenuDeferredFailures.Run();
        test.Wait(1.5);
    }

    std::optional<int64_t> Window() override {
        const SkyRacePlayerData data = Stored();
        if (data.anchorDay < 1) return std::nullopt;
        return SkyRaceUtils::FromDayIntToUtc(data.anchorDay).Ticks();
    }

    std::string Holding() override {
        // A run being run ends as its day is left, or at the home screen after the app was left mid-level, as a stage
        // lost: what the day keeps is its lock, its start goods paid and the stage it reached.
        const SkyRacePlayerData data = Stored();
        std::vector<int> paid = data.rewardedStartRewardStageIds.value_or(std::vector<int>());
        std::ranges::sort(paid);
        return fmt::format("locked {}, start goods paid [{}], stage {}", data.lockedToday, fmt::join(paid, " "),
                           data.currentStageIndex);
    }

    void Act(AppTest& test, std::mt19937& random) override {
        SkyRaceManager& race = *SkyRaceManager::Instance();
        race.RefreshNowFromUI();
        const int choice = std::uniform_int_distribution<int>(0, 9)(random);
        if (!race.IsRunning()) {
            // The stage popup opens and its start button is pressed.
            race.StartRun();
            race.ConfirmStartCurrentStage();
            race.ClaimPendingStartRewardNow();
        } else if (race.IsDoubleRewardStep(race.CurrentStageIndex(), race.CurrentStepIndex()) &&
                   race.DoubleOfferResolvedUpToStep() < race.CurrentStepIndex()) {
            // The path view's offer after a flagged step.
            if (choice < 5) {
                race.ChooseTakeNowAndFinish();
            } else {
                race.ChooseDoubleKeepPlaying();
            }
        } else if (choice < 7) {
            LevelCompleted.Run(LevelEnd());
        } else if (choice < 9) {
            LevelFailed.Run(LevelEnd());
        } else {
            // The app is left mid-level and comes back to the home screen, whose opening fails the level; a start
            // whose clock finds the day left ends the run in its own day instead, as a kill here would.
            AppLeaving.Run();
            test.Step(2);
            MainMenuDeferredFailures.Run();
        }
        race.RefreshNowFromUI();
        test.Wait(1.5);
    }

    std::vector<std::string> TakePaid() override {
        int now[3];
        Count(now);
        std::vector<std::string> paid;
        for (int stage = 0; stage < 3; ++stage) {
            for (int i = _counts[stage]; i < now[stage]; ++i)
                paid.push_back(fmt::format("start good of stage {}", stage));
            _counts[stage] = now[stage];
        }
        // Each stage pays its pool at most once a day: the second stage's doubled when played on.
        int coins = Inventory::Coin.Value() - _coins;
        _coins += coins;
        for (const int stage : {2, 1, 1, 0}) {
            const int doubled = stage == 1 && coins >= 2 * Pools[1] ? 2 : 1;
            for (; coins >= Pools[stage] * doubled; coins -= Pools[stage] * doubled) {
                paid.push_back(fmt::format("pool of stage {}", stage));
            }
        }
        return paid;
    }

private:
    static SkyRacePlayerData Stored() {
        return engine::TryFromJson<SkyRacePlayerData>(PlayerData::SkyRacePlayerDataJson.Get())
            .value_or(SkyRacePlayerData::Default());
    }
    static void Count(int (&counts)[3]) {
        for (int stage = 0; stage < 3; ++stage) counts[stage] = StartGoods[stage]->Value();
    }

    /// Each pool, the second's doubled too, is a bit of its own in a sum of coins.
    static constexpr int Pools[3] = {1, 4, 16};
    int _counts[3] = {};
    int _coins = 0;
};

const WalkedFeatureRegistrar registrar{"the elimination race", [] { return std::make_unique<SkyRaceWalk>(); }};

}  // namespace
