#pragma once

#include "game/foundation/registry/DebugCategories.h"

namespace vintral {

/// The developer menu's page of the purchase history: print it, fill it with made-up purchases, print every
/// statistic over a window of days, or empty it.
class TamselSegmentationWrapper final : public DebugOptionSet {
public:
    std::string_view CategoryText() const override { return "Segmentation"; }
    void DeclareOptions(DebugOptions& options) override;

private:
    int _dummyCount = 10;
    int _timeWindowDays = 30;
};

}  // namespace vintral
