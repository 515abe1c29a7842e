/*
 * Repairs the race's remote settings and answers questions about them: the daily window, step
 * chances, double rewards and goods for each stage. Clamp should run before the getters are relied
 * on, since it brings the lists to three stages and fits the step lists to the requirements. The
 * getters still accept missing lists and stage indexes out of range, and return an empty result.
 * The helpers at the end pack days into integers, format times and draw random survivors.
 */
#include "game/races/sky/SkyRaceConfig.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace vintral {
namespace {

using engine::DateTime;
using engine::TimeSpan;

const std::vector<int> DefaultRequirements{4, 5, 6};
const std::vector<int> DefaultRewards{5000, 6000, 7000};
/// A bound on a bad remote, not a rule of the race: the path's layouts show 3 to 8 steps, and a stage of millions would
/// not fit its tables of steps in memory. A requirement above it is cut to it, with a warning.
constexpr int MaxStageSteps = 100;

void ClampList(std::optional<std::vector<float>>& list) {
    if (!list) return;
    for (float& chance : *list) chance = std::clamp(chance, 0.0f, 1.0f);
}

/// The source's entries, its last one repeated to fill; 0.5 each from nothing.
std::vector<float> FitLength(const std::optional<std::vector<float>>& list, int length) {
    const size_t count = static_cast<size_t>(std::max(length, 0));
    if (!list || list->empty()) return std::vector<float>(count, 0.5f);
    std::vector<float> fitted(count);
    // With {0.9, 0.7} and a length of 4 this gives 0.9, 0.7, 0.7, 0.7; a list that is too long
    // loses its tail.
    for (size_t i = 0; i < count; ++i) fitted[i] = (*list)[std::min(i, list->size() - 1)];
    return fitted;
}

std::vector<bool> EnsureLen(const std::optional<std::vector<bool>>& flags, int steps) {
    // One flag fewer than there are steps, so the last step has none and is never double. For 5
    // steps, {true} becomes true, false, false, false.
    const size_t length = static_cast<size_t>(std::max(steps - 1, 0));
    if (flags && flags->size() == length) return *flags;
    std::vector<bool> fitted(length, false);
    if (flags) std::copy_n(flags->begin(), std::min(length, flags->size()), fitted.begin());
    return fitted;
}

template <class List>
auto* StageOf(List& first, List& second, List& third, int stageIndex) {
    switch (stageIndex) {
        case 0: return &first;
        case 1: return &second;
        case 2: return &third;
        // The cast gives this return the same pointer type as the others, which the deduced
        // `auto*` needs. List is const when a const method calls, so one template serves both
        // uses.
        default: return static_cast<List*>(nullptr);
    }
}

}  // namespace

void SkyRaceStepSuccessConfig::ClampToRequirements(const std::vector<int>& requirements) {
    // Clamped before fitting, so the last chance is already within 0 to 1 when it is repeated.
    ClampList(stage1);
    ClampList(stage2);
    ClampList(stage3);
    // A stage without a requirement counts as 0 steps and gets an empty list.
    const auto required = [&requirements](size_t i) { return i < requirements.size() ? requirements[i] : 0; };
    stage1 = FitLength(stage1, required(0));
    stage2 = FitLength(stage2, required(1));
    stage3 = FitLength(stage3, required(2));
}

void SkyRaceDoubleRewardConfig::ClampToRequirements(const std::vector<int>& requirements) {
    if (requirements.size() != 3) return;
    stage1 = EnsureLen(stage1, requirements[0]);
    stage2 = EnsureLen(stage2, requirements[1]);
    stage3 = EnsureLen(stage3, requirements[2]);
}

bool SkyRaceDoubleRewardConfig::IsDoubleStep(int stageIdx, int stepIdx) const {
    if (stepIdx < 0) return false;
    const auto* flags = StageOf(stage1, stage2, stage3, stageIdx);
    // Tests the stage, the optional list and its length in that order, so any gap means an
    // ordinary step.
    if (!flags || !*flags || static_cast<size_t>(stepIdx) >= (*flags)->size()) return false;
    return (**flags)[static_cast<size_t>(stepIdx)];
}

SkyRaceEventRemoteConfig SkyRaceEventRemoteConfig::RemoteDefault() {
    SkyRaceEventRemoteConfig config;
    config.dailyEndUtc = "00:00";
    config.goodToStart = std::vector<std::optional<ShopGood>>{ShopGood{GoodType::FreeScissors, 300, 100},
                                                              ShopGood{GoodType::FreeBobbinsUp, 300, 100},
                                                              ShopGood{GoodType::FreeShuffle, 300, 100}};
    config.lockAfterFullSuccess = true;
    return config;
}

// Makes received settings usable in place. The requirements come first, because the chances and
// double flags are then cut or filled to their step counts.
void SkyRaceEventRemoteConfig::Clamp() {
    // A list of the wrong length is replaced whole; its entries are not mixed with the defaults.
    if (!stageRequirements || stageRequirements->size() != 3) stageRequirements = DefaultRequirements;
    if (!stageRewards || stageRewards->size() != 3) stageRewards = DefaultRewards;
    for (int& requirement : *stageRequirements) {
        if (requirement > MaxStageSteps) {
            engine::Log::Warning("[SkyRaceEventRemoteConfig] A stage requirement of {} is cut to {} steps.",
                                 requirement, MaxStageSteps);
        }
        requirement = std::clamp(requirement, 1, MaxStageSteps);
    }
    for (int& reward : *stageRewards) reward = std::max(reward, 0);
    otherPlayersCount = std::max(otherPlayersCount, 0);
    cooldownSeconds = std::max(cooldownSeconds, 0);
    if (!stepSuccess) stepSuccess.emplace();
    stepSuccess->ClampToRequirements(*stageRequirements);
    // Only a target for the test; the settings keep their text, and StartTime and EndTime parse it
    // again.
    TimeSpan parsed;
    if (!TryParseHhMm(dailyStartUtc, parsed)) dailyStartUtc = "00:00";
    if (!TryParseHhMm(dailyEndUtc, parsed)) dailyEndUtc = "23:59";
    if (!doubleReward) doubleReward.emplace();
    doubleReward->ClampToRequirements(*stageRequirements);
    // These two have no defaults here: a list of the wrong length is dropped, and the getters then
    // report nothing for each stage.
    if (goodToStart && goodToStart->size() != 3) goodToStart.reset();
    if (stagePackRewards && stagePackRewards->size() != 3) stagePackRewards.reset();
}

// Reads "09:30" directly as 9 hours and 30 minutes. Any other shape, or a value such as "24:00"
// that fails the range test, goes to the general parser. On failure `span` is left untouched.
bool SkyRaceEventRemoteConfig::TryParseHhMm(std::string_view text, TimeSpan& span) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.size() == 5 && digit(text[0]) && digit(text[1]) && text[2] == ':' && digit(text[3]) && digit(text[4])) {
        const int hours = (text[0] - '0') * 10 + text[1] - '0';
        const int minutes = (text[3] - '0') * 10 + text[4] - '0';
        if (hours < 24 && minutes < 60) {
            span = TimeSpan::FromTicks(hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute);
            return true;
        }
    }
    const std::optional<TimeSpan> general = TimeSpan::Parse(text);
    if (!general) return false;
    span = *general;
    return true;
}

TimeSpan SkyRaceEventRemoteConfig::StartTime() const {
    TimeSpan span;
    return TryParseHhMm(dailyStartUtc, span) ? span : TimeSpan();
}

TimeSpan SkyRaceEventRemoteConfig::EndTime() const {
    TimeSpan span;
    return TryParseHhMm(dailyEndUtc, span) ? span : TimeSpan();
}

bool SkyRaceEventRemoteConfig::IsCampaignActiveUtc(DateTime utcNow) const {
    const TimeSpan start = StartTime();
    const TimeSpan end = EndTime();
    const TimeSpan t = utcNow.TimeOfDay();
    // Equal times mean a window open all day, not an empty one.
    if (start == end) return true;
    if (start < end) return start <= t && t < end;
    // The window crosses midnight: from 22:00 to 06:00, both 23:00 and 05:00 are inside and 12:00
    // is outside. The end itself is excluded, as above.
    return t >= start || t < end;
}

DateTime SkyRaceEventRemoteConfig::GetCycleAnchorDateUtc(DateTime utcNow) const {
    const TimeSpan start = StartTime();
    const TimeSpan end = EndTime();
    const DateTime date = utcNow.Date().WithKind(engine::DateKind::Utc);
    // The hours after midnight belong to the cycle that began the evening before. With 22:00 to
    // 06:00, 03:00 gives yesterday's date, so one cycle keeps one date throughout.
    if (start > end && utcNow.TimeOfDay() < end) return date.AddDays(-1);
    return date;
}

// The result is a view into this config's own list, so it must not be kept past the config or past
// a change such as Clamp.
std::span<const float> SkyRaceEventRemoteConfig::GetStepProbsForStage(int stageIndex) const {
    if (!stepSuccess) return {};
    const auto* list = StageOf(stepSuccess->stage1, stepSuccess->stage2, stepSuccess->stage3, stageIndex);
    if (!list || !*list) return {};
    return **list;
}

const ShopGood* SkyRaceEventRemoteConfig::GetGoodToStartForStage(int stageIndex) const {
    if (!goodToStart || stageIndex < 0 || static_cast<size_t>(stageIndex) >= goodToStart->size()) return nullptr;
    const std::optional<ShopGood>& good = (*goodToStart)[static_cast<size_t>(stageIndex)];
    // Points into the config as well; null stands for both a missing list and a stage without a
    // good.
    return good ? &*good : nullptr;
}

std::optional<std::string> SkyRaceEventRemoteConfig::GetStagePackId(int stageIndex) const {
    if (!stagePackRewards || stageIndex < 0 || static_cast<size_t>(stageIndex) >= stagePackRewards->size()) return {};
    const std::optional<std::string>& id = (*stagePackRewards)[static_cast<size_t>(stageIndex)];
    // An empty id counts as no pack, so callers have one case to test.
    if (!id || id->empty()) return {};
    return id;
}

bool SkyRaceEventRemoteConfig::IsDoubleRewardStep(int stageIdx, int stepIdx) const {
    return doubleReward && doubleReward->IsDoubleStep(stageIdx, stepIdx);
}

namespace SkyRaceUtils {

// Year, month and day take separate decimal places, so a later day always gives a larger number
// and days can be compared as integers.
int ToDayIntFromUtc(DateTime utc) {
    return utc.Year() * 10000 + utc.Month() * 100 + utc.Day();
}

DateTime FromDayIntToUtc(int dayInt) {
    return DateTime::Utc(dayInt / 10000, dayInt / 100 % 100, dayInt % 100);
}

// Shows at most two units and drops a zero second one: 3725 seconds give "1h 2m", 3600 give "1h"
// and 125 give "2m 5s". Anything below one second, negative spans included, gives "0s".
std::string FormatRemaining(TimeSpan span) {
    const int64_t s = span.Ticks() / TimeSpan::TicksPerSecond;
    if (s < 1) return "0s";
    if (s >= 3600) {
        const int64_t h = s / 3600;
        const int64_t m = s % 3600 / 60;
        return m == 0 ? fmt::format("{0}h", h) : fmt::format("{0}h {1}m", h, m);
    }
    if (s >= 60) {
        const int64_t m = s / 60;
        const int64_t r = s % 60;
        return r == 0 ? fmt::format("{0}m", m) : fmt::format("{0}m {1}s", m, r);
    }
    return fmt::format("{0}s", s);
}

// Counts how many of n independent tries succeed with chance p. The certain cases return without
// drawing, so they leave the generator where it was; otherwise it advances by n draws. A null
// generator means the shared random source.
int SampleBinomial(int n, float p, engine::RandomGenerator* generator) {
    if (n < 1 || p <= 0) return 0;
    if (p >= 1) return n;
    int survivors = 0;
    for (int i = 0; i < n; ++i) {
        const double draw = generator ? generator->NextDouble() : engine::Random::Value();
        if (draw < p) ++survivors;
    }
    return survivors;
}

}  // namespace SkyRaceUtils

}  // namespace vintral
