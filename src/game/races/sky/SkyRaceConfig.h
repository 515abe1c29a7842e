#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/json/Record.h"
#include "game/economy/goods/ShopGood.h"

namespace vintral {

/// For each stage, the chance that one simulated player survives each of its steps.
struct SkyRaceStepSuccessConfig {
    std::optional<std::vector<float>> stage1 = std::vector<float>{0.8f, 0.65f};
    std::optional<std::vector<float>> stage2 = std::vector<float>{0.85f, 0.7f, 0.6f};
    std::optional<std::vector<float>> stage3 = std::vector<float>{0.9f, 0.8f, 0.7f, 0.6f};

    JSON_MEMBERS(stage1, stage2, stage3)

    /// Each chance limited to 0..1, each list fitted to its stage's step count.
    void ClampToRequirements(const std::vector<int>& requirements);
};

/// For each stage, the steps (0-based) after which the player may take the share or play on for double.
struct SkyRaceDoubleRewardConfig {
    std::optional<std::vector<bool>> stage1 = std::vector<bool>(3, false);
    std::optional<std::vector<bool>> stage2 = std::vector<bool>(4, false);
    std::optional<std::vector<bool>> stage3 = std::vector<bool>(5, false);

    JSON_MEMBERS(stage1, stage2, stage3)

    /// One flag per step but the last, when there are three requirements.
    void ClampToRequirements(const std::vector<int>& requirements);
    bool IsDoubleStep(int stageIdx, int stepIdx) const;
};

/// The elimination race's tuning. Its window is in UTC on the device's clock.
struct SkyRaceEventRemoteConfig {
    static constexpr auto RemoteKey = "sky_race_remote_config";
    static constexpr bool ClampedOnRead = true;

    bool enabled = false;
    int unlockLevel = 100;
    std::string dailyStartUtc = "00:00";
    std::string dailyEndUtc = "23:59";
    std::optional<std::vector<int>> stageRequirements = std::vector<int>{4, 5, 6};
    std::optional<std::vector<int>> stageRewards = std::vector<int>{5000, 6000, 7000};
    std::optional<std::vector<std::optional<std::string>>> stagePackRewards;
    std::optional<std::vector<std::optional<ShopGood>>> goodToStart;
    int otherPlayersCount = 99;
    int cooldownSeconds = 1800;
    bool lockAfterFullSuccess = false;
    std::optional<SkyRaceStepSuccessConfig> stepSuccess = SkyRaceStepSuccessConfig();
    std::optional<SkyRaceDoubleRewardConfig> doubleReward = SkyRaceDoubleRewardConfig();

    JSON_MEMBERS(enabled, unlockLevel, dailyStartUtc, dailyEndUtc, stageRequirements, stageRewards, stagePackRewards,
                 goodToStart, otherPlayersCount, cooldownSeconds, lockAfterFullSuccess, stepSuccess, doubleReward)

    /// What the hub asks for when the key has no value: switched off, its window always open.
    static SkyRaceEventRemoteConfig RemoteDefault();

    void Clamp();
    /// "hh:mm" first, then any span of a day's time ("7:30", "07:30:00").
    static bool TryParseHhMm(std::string_view text, engine::TimeSpan& span);
    bool IsCampaignActiveUtc(engine::DateTime utcNow) const;
    /// Midnight of the day on which the cycle that holds `utcNow` began.
    engine::DateTime GetCycleAnchorDateUtc(engine::DateTime utcNow) const;
    std::span<const float> GetStepProbsForStage(int stageIndex) const;
    const ShopGood* GetGoodToStartForStage(int stageIndex) const;
    /// Nothing for no pack.
    std::optional<std::string> GetStagePackId(int stageIndex) const;
    bool IsDoubleRewardStep(int stageIdx, int stepIdx) const;

    /// The window's start and end; a text that does not parse counts as midnight.
    engine::TimeSpan StartTime() const;
    engine::TimeSpan EndTime() const;
};

namespace SkyRaceUtils {

int ToDayIntFromUtc(engine::DateTime utc);
engine::DateTime FromDayIntToUtc(int dayInt);
/// "1h 5m", "2m 3s", "9s".
std::string FormatRemaining(engine::TimeSpan span);
/// The survivors among n, each with chance p; without a generator, the shared one.
int SampleBinomial(int n, float p, engine::RandomGenerator* generator);

}  // namespace SkyRaceUtils

}  // namespace vintral
