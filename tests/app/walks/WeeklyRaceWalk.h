#pragma once

// The weekly races as the clock walk plays them: the rope race and the token race share their manager, so they share
// their walk, each with its own configuration and its own way of scoring a won level.

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/json/Json.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/config/InstallConfiguration.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "services/publisher/Journal.h"
#include "services/publisher/OlvendCore.h"
#include "support/ClockWalk.h"

namespace vintral {

/// `Race` names the manager, its remote record and its goods' sources, and plays what a stage just started may end in
/// at once (`Played`); its stages pay their start reward and their prize in coins whose amounts tell the stage: 20 + id
/// at the start, 100 + id for a win.
template <class Race>
class WeeklyRaceWalk : public WalkedFeature {
public:
    using Manager = typename Race::Manager;

    void Start(AppTest& test) override {
        _paid.clear();
        engine::Scenes::Register("Walk", [](engine::Node& root) { InstallConfiguration(root); });
        engine::Scenes::Load(0);
        test.Step(2);
        PlayerData::Level.Set(99);
        RemoteManager::Instance()->Record<typename Race::RemoteConfig>() = Race::Config();
        RemoteManager::Instance()->IsEventsUsingServerTime = false;
        OlvendSDK::Journal::OnAppended.Subscribe(engine::AppOwner(), [this](auto kind, const engine::Json& report) {
            if (kind == OlvendSDK::Journal::Kind::Transactions) Note(report);
        });
        // The goods' transactions go to the journal, where the walk reads what was paid.
        engine::Node::Create("OlvendCore").Add<OlvendSDK::OlvendCore>("game", "key");
        engine::Node::Create(std::string(Race::Name)).template Add<Manager>();
        test.Step(3);
    }

    std::optional<int64_t> Window() override {
        const Manager& race = *Manager::Instance();
        const auto* data = race.GetPlayerData();
        if (race.CurrentState() != Manager::CycleState::Active || !data || data->lastProgressAnchorUtcTicks <= 0)
            return {};
        return data->lastProgressAnchorUtcTicks;
    }

    /// The week's stages as the player meets them once a win waiting to be collected has been: the stage run, its
    /// score and its runners by name and score, the stages won, a lost stage waiting, and the stages whose start
    /// reward has been paid.
    std::string Holding() override {
        const auto& data = *Manager::Instance()->GetPlayerData();
        const bool wonWaiting = data.hasPendingStageResult && data.pendingUserWon;
        std::vector<int> started = data.rewardedStartRewardStageIds.value_or(std::vector<int>());
        if (data.hasPendingStartReward) started.push_back(data.pendingStartRewardStageId);
        std::ranges::sort(started);
        std::vector<std::string> runners;
        if (!wonWaiting && data.currentRunViewState && data.currentRunViewState->participants) {
            for (const auto& runner : *data.currentRunViewState->participants) {
                if (runner) runners.push_back(fmt::format("{} {}", runner->displayName, Race::Score(*runner)));
            }
        }
        return fmt::format(
            "stage {} score {} runners [{}] won to {} lost waiting {} starts paid [{}]",
            wonWaiting ? -1 : data.currentStageId, wonWaiting ? 0 : Race::Score(data), fmt::join(runners, ", "),
            wonWaiting ? std::max(data.highestCompletedStageId, data.pendingStageId) : data.highestCompletedStageId,
            data.hasPendingStageResult && !data.pendingUserWon, fmt::join(started, ","));
    }

    /// What the screens do: the popup starts the next stage and pays its start reward, the run view makes its
    /// runners, a level is won or lost, and the run view collects a win or confirms a loss.
    void Act(AppTest& test, std::mt19937& random) override {
        Manager& race = *Manager::Instance();
        if (race.HasPendingStageResult()) {
            race.NotifyPendingStageResultShownToUser();
            if (race.PendingUserWon()) {
                race.ClaimPendingStageRewardsNow();
            } else {
                race.ConfirmPendingStageResult();
            }
        } else if (race.CurrentStageId() < 0) {
            if (const auto* stage = race.GetNextStageToStartConfig()) {
                race.StartStage(stage->stageId);
                race.ClaimPendingStartRewardNow();
                race.GetOrCreateCurrentRunViewState();
                Race::Played(race, random);
            }
        } else if (random() % 4 == 0) {
            race.OnLevelFailed();
        } else {
            race.GetOrCreateCurrentRunViewState();
            race.OnLevelCompleted();
        }
        test.Step();
    }

    std::vector<std::string> TakePaid() override { return std::exchange(_paid, {}); }

private:
    void Note(const engine::Json& report) {
        const std::string source = report["source"].AsText();
        const int64_t amount = report["amount"].AsLong().value_or(0);
        if (source == Race::StartRewardSource) _paid.push_back(fmt::format("start reward of stage {}", amount - 20));
        if (source == Race::RewardSource) _paid.push_back(fmt::format("prize of stage {}", amount - 100));
    }

    std::vector<std::string> _paid;
};

}  // namespace vintral
