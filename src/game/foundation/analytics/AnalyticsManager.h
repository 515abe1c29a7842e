#pragma once

#include <array>
#include <string>
#include <string_view>

#include "services/publisher/Params.h"

namespace vintral {

using OlvendSDK::Params;
struct FeatureAnalytics;

/// The one place through which the game reports analytics. `level` is always the 1-based level number.
class AnalyticsManager {
public:
    /// What the attribution service is told of a completed store purchase.
    struct Purchase {
        std::string productId;
        std::string transactionId;
        double localizedPrice = 0;
        std::string currencyCode;
    };

    static void Event(std::string_view type, int level, const Params& parameters = {});
    /// `currency` is the balance after the change.
    static void Transaction(std::string_view type, int level, float amount, float currency, std::string_view source);

    static void LevelCompleted(int level, int originalLevelId, float time, int moveCount, int rainbowYarnUsedCount,
                               double seed);
    static void LevelFailed(int level, int originalLevelId, float time, int moveCount, std::string_view failureReason,
                            int rainbowYarnUsedCount, double remainingLevelPercentageValue, double seed);
    /// `isCompletedLevel` is "true" on a win and "false" when the player gives up.
    static void TryResult(int level, double originalId, std::string_view isCompletedLevel);

    static void BoosterUsed(std::string_view source);
    static void IAPItemTapped(std::string_view itemName, std::string_view source);
    static void AdjustEvent(std::string_view adjustEventToken, const Purchase& product);

    /// What the live features add to the events, as each of them fills it in.
    static FeatureAnalytics GetFeatureValues();
    /// The button quest's step and multiplier, or "inactive" twice.
    static std::array<std::string, 2> GetButtonQuestEventParameters();
    /// -1 when no rope race is running.
    static int GetKnittingRaceStageId();
};

}  // namespace vintral
