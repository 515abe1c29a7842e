#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/offers/segmentation/SegmentationMethod.h"

namespace vintral {

/// The bounds of one candidate of a segmented choice: a band, a segment or an offer. Whether `max` itself belongs is
/// the feature's rule.
struct SegmentBounds {
    double min = 0;
    double max = 0;
};

/// The player's in-app purchases on this device, one (time, price) entry each, and statistics over the last days of
/// them, by which the offers choose what a player is shown. Prices are in the lifetime-value tracker's unit.
class VintralSegmentation {
public:
    static constexpr int MaxListSize = 1000;
    static constexpr int MaxDayWindow = 730;
    static constexpr int TopNForAvgOfMax = 5;
    static constexpr std::string_view PrefsKey = "IAPHistory";

    VintralSegmentation() = delete;

    static void EnsureLoaded(bool forceLoad);
    static void AddToPurchaseList(engine::DateTime purchaseDate, double purchasePrice);
    static void SaveToPlayerData();
    /// Drops what is older than the longest window, once the server's time is known, once a run.
    static void RefreshPurchaseList();

    static double GetLtv(float dayWindow);
    static double GetAverageSale(float dayWindow);
    static double GetBiggestSale(float dayWindow);
    static double GetSmallestSale(float dayWindow);
    /// The most frequent price to the cent; of equally frequent ones, the one first bought most recently.
    static double GetModeValue(float dayWindow);
    static double GetModeValueInRange(float dayWindow, double minValue, double maxValue);
    static int GetTotalSaleCount(float dayWindow);
    static int GetTotalSaleCountInRange(float dayWindow, double minValue, double maxValue);
    static double GetAvgOfMaxPurchases(float dayWindow);
    /// By price, equal prices in time order.
    static std::vector<std::pair<int64_t, double>> SortWithPrice();

    /// Seeds an empty history with one entry of the whole lifetime revenue, so that a player who bought before the
    /// history existed counts as a payer.
    static void InitVintralLtv();
    static void ResetSegmentationData();

    /// The window of days that every segmented choice looks at.
    static float SegmentationDayWindow();
    /// The method's value over the window; 0 for the method that scores each candidate apart.
    static double GetSegmentValue(SegmentationMethod method, float dayWindow);
    /// The shared rule of choosing: the first candidate whose bounds hold the method's value, or for
    /// TotalSaleCountInRange the one with the most purchases within its bounds. A null candidate is never chosen;
    /// `ownerName` goes in the brackets of the error that ModeValueInRange logs.
    static std::optional<size_t> ChooseSegment(SegmentationMethod method,
                                               const std::vector<std::optional<SegmentBounds>>& candidates,
                                               bool upperInclusive, std::string_view ownerName);

    static void PrintPurchaseList();
    static void Testing_AddDummyData(int dummyCount);
    static void Testing_EachMethodResult(int timeWindow);
    static void Testing_ClearData();
};

}  // namespace vintral
