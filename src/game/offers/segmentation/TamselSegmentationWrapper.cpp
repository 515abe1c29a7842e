/*
 * Registers the purchase history's page with the developer menu during static initialization, and
 * binds its two number fields and four buttons to the history's static functions.
 */
#include "game/offers/segmentation/TamselSegmentationWrapper.h"

#include "game/offers/segmentation/VintralSegmentation.h"

namespace vintral {
namespace {

[[maybe_unused]] const bool added =
    DebugCategories().Add("Segmentation", [] { return std::make_unique<TamselSegmentationWrapper>(); });

}  // namespace

void TamselSegmentationWrapper::DeclareOptions(DebugOptions& options) {
    options.Number("DayWindowForSeg", DayWindowForSeg)
        .Number("DummyPurchaseCount", DummyPurchaseCount)
        .Button("PrintLifeTimeSales", [] { VintralSegmentation::PrintPurchaseList(); })
        .Button("AddDummyPurchases", [this] { VintralSegmentation::Testing_AddDummyData(PurchaseCount()); })
        .Button("GetEachSegMethodResult", [this] { VintralSegmentation::Testing_EachMethodResult(DayWindow()); })
        .Button("ClearPurchaseData", [] { VintralSegmentation::Testing_ClearData(); });
}

}  // namespace vintral
