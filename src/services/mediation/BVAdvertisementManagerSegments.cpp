/*
 * Chooses the segments that the mediation SDK is told the player belongs to. The player is
 * described once as a set of named values, the condition of each category in the server's
 * configuration is evaluated against them, and the ids that match are written to the SDK's
 * settings. InitMediation calls this before it initializes the SDK.
 */
#include "services/mediation/BVAdvertisementManager.h"
#include "services/mediation/Common.h"
#include "services/publisher/ExpressionParser.h"
#include "services/publisher/LtvManager.h"
#include "services/publisher/MetaDataUtils.h"
#include "services/publisher/OpenResponse.h"

namespace BrevandGames::Advertisements {
namespace {

// Divides the time spent, so 180,000 becomes 3 in the timespend value.
constexpr int64_t MillisecondsPerMinute = 60'000;

// The keys are the names that conditions in the configuration can refer to, so renaming one breaks
// the conditions that use it.
ExpressionParser::Context DescribePlayer(const OlvendCore& core) {
    const LtvManager& value = LtvManager::GetInstance();
    const MetaDataUtils player = MetaDataUtils::GetInstance();
    return {{"isBuyer", value.IsBuyer},
            {"level", static_cast<double>(player.GetCurrentLevel())},
            {"totalInterstitialCount", static_cast<double>(player.GetTotalInterstitialCount())},
            {"totalRewardedCount", static_cast<double>(player.GetTotalRewardedCount())},
            {"timespend", static_cast<double>(core.TimeSpend() / MillisecondsPerMinute)},
            {"ltv", static_cast<double>(value.LifeTimeRevenue)}};
}

// A category with an empty condition matches every player. Matching does not stop at the first
// hit, so one segment can give several ids, in the order of the configuration.
std::vector<int> MatchCategories(const SegmentGroup& group, const ExpressionParser::Context& player) {
    std::vector<int> matches;
    for (const SegmentCategory& category : group.categories) {
        if (!category.condition.empty() && !ExpressionParser::EvaluateExpression(player, category.condition)) continue;
        matches.push_back(category.categoryId);
        logs::Mediation("User matched category '{}' (ID: {}) in segment '{}'", category.name, category.categoryId,
                        group.name);
    }
    return matches;
}

}  // namespace

void BVAdvertisementManager::SetSegmentTargeting() {
    const Ref<OlvendCore> core = OlvendCore::Instance();
    // With no core or no segments, the SDK's settings are left untouched.
    if (!core || core->openResponse->segment_config.segments.empty()) {
        return logs::Mediation("Invalid segment configuration");
    }

    const ExpressionParser::Context player = DescribePlayer(*core);
    IMediationSdk::Segments segments;
    for (const SegmentGroup& group : core->openResponse->segment_config.segments) {
        const std::vector<int> matches = MatchCategories(group, player);
        // A segment without a matching category is left out altogether, not sent with an empty
        // list.
        if (matches.empty()) continue;
        segments.emplace_back(group.segmentId, matches);
        logs::Mediation("Added segment '{}' (ID: {}) with categories: {}", group.name, group.segmentId,
                        Join(matches, ", "));
    }
    // Leaves here before the assignment, so an empty result does not overwrite what the settings
    // hold.
    if (segments.empty()) return logs::Mediation("No matching categories found for user in any segment group");
    _sdk->settings.segments = std::move(segments);
    logs::Mediation("Successfully set segment collection");
}

}  // namespace BrevandGames::Advertisements
