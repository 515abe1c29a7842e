#pragma once

namespace vintral {

/// The statistic of the purchase history by which an offer sorts players. Remote records give its name or its number.
enum class SegmentationMethod {
    Ltv = 0,
    AverageSale = 1,
    BiggestSale = 2,
    SmallestSale = 3,
    ModeValue = 4,
    /// Not supported for choosing: read as ModeValue, with an error logged.
    ModeValueInRange = 5,
    TotalSaleCount = 6,
    /// Each candidate counts the purchases within its own bounds; the highest count wins.
    TotalSaleCountInRange = 7,
    AvgOfMaxPurchases = 8,
};

}  // namespace vintral
