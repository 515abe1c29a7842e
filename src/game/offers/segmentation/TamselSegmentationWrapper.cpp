#include "game/offers/segmentation/TamselSegmentationWrapper.h"

#include "game/offers/segmentation/VintralSegmentation.h"

namespace vintral {
namespace {

[[maybe_unused]] const bool added =
    DebugCategories().Add("Segmentation", [] { return std::make_unique<TamselSegmentationWrapper>(); });

}  // namespace

void TamselSegmentationWrapper::DeclareOptions(DebugOptions& options) {
    options.Button("PrintPurchaseList", [] { VintralSegmentation::PrintPurchaseList(); })
        .Labelled("Print Purchases")
        .Number("DummyCount", _dummyCount)
        .Labelled("Made-up Purchases")
        .Button("AddDummyData", [this] { VintralSegmentation::Testing_AddDummyData(_dummyCount); })
        .Labelled("Add Made-up Purchases")
        .Number("TimeWindow", _timeWindowDays)
        .Labelled("Window in Days")
        .Button("EachMethodResult", [this] { VintralSegmentation::Testing_EachMethodResult(_timeWindowDays); })
        .Labelled("Print Every Statistic")
        .Button("ClearData", [] { VintralSegmentation::Testing_ClearData(); })
        .Labelled("Clear Purchases");
}

}  // namespace vintral
