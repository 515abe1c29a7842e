/*
 * Gives the debug menu a page with two buttons that reset the timed and the scheduled offer
 * managers, each only if its manager exists.
 */
#include "game/offers/common/TamselTimedOfferWrapper.h"

#include "game/offers/scheduled/ScheduledOfferManager.h"
#include "game/offers/timed/TimedOfferManager.h"

namespace vintral {
namespace {

// Initialised at static initialisation for its side effect of registering the page; the value is
// not read. The lambda makes the page when it is called.
[[maybe_unused]] const bool added =
    DebugCategories().Add("T/S Offer", [] { return std::make_unique<TamselTimedOfferWrapper>(); });

}  // namespace

void TamselTimedOfferWrapper::DeclareOptions(DebugOptions& options) {
    options
        .Button("ResetTimedOfferSystem",
                [] {
                    if (const Ref<TimedOfferManager> manager = TimedOfferManager::Instance()) {
                        manager->ResetSystemForDebug();
                    }
                })
        .Button("ResetScheduledOfferSystem", [] {
            if (const Ref<ScheduledOfferManager> manager = ScheduledOfferManager::Instance()) {
                manager->ResetSystemForDebug();
            }
        });
}

}  // namespace vintral
