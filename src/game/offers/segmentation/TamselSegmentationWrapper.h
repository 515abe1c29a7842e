#pragma once

#include "game/foundation/registry/DebugCategories.h"

namespace vintral {

/// The developer menu's page of the purchase history: print it, fill it with made-up purchases, print every
/// statistic over a window of days, or empty it.
class TamselSegmentationWrapper final : public DebugOptionSet {
public:
    /// What an empty or negative field stands for.
    static constexpr int DefaultDayWindow = 30;
    static constexpr int DefaultDummyPurchaseCount = 5;

    std::string_view CategoryText() const override { return "Segmentation"; }
    void DeclareOptions(DebugOptions& options) override;

    /// Both fields keep what was typed.
    int DayWindow() const { return DayWindowForSeg > 0 ? DayWindowForSeg : DefaultDayWindow; }
    int PurchaseCount() const { return DummyPurchaseCount > 0 ? DummyPurchaseCount : DefaultDummyPurchaseCount; }

    int DayWindowForSeg = 0;
    int DummyPurchaseCount = 0;
};

}  // namespace vintral
