/*
 * Supplies a forced popup step with four callbacks tied to the timed offer manager: whether an
 * offer can be shown, which popup to open, whether one was asked for, and the taking of that
 * request.
 */
#include "game/offers/timed/TimedOfferForcePopupShowStep.h"

#include "game/landing/MainMenuLandingContext.h"
#include "game/offers/timed/TimedOfferManager.h"
#include "game/offers/timed/TimedOfferSystemPopUp.h"

namespace vintral {

TimedOfferForcePopupShowStep::TimedOfferForcePopupShowStep()
    : ForcedPopupStep(
          "Timed Offer Force Popup",
          {
              .isShown =
                  [] {
                      const Ref<TimedOfferManager> manager = TimedOfferManager::Instance();
                      return manager && manager->IsInitialized && manager->ShouldShowOffer();
                  },
              .popup = [](const MainMenuLandingContext& context) -> Ref<PopUpBase> { return context.TimedOfferPopup; },
              .isRequested =
                  [] {
                      return *TimedOfferManager::ForcePopupForNextLanding != TimedOfferManager::ForcePopupReason::None;
                  },
              .takeReason =
                  [] {
                      // Taking the reason also resets it to None, so one request yields true here
                      // once; isRequested only looks and leaves it in place.
                      return TimedOfferManager::ConsumeAutoPopupForNextLanding() !=
                             TimedOfferManager::ForcePopupReason::None;
                  },
          }) {}

}  // namespace vintral
