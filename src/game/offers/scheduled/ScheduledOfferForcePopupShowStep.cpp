#include "game/offers/scheduled/ScheduledOfferForcePopupShowStep.h"

#include "game/landing/MainMenuLandingContext.h"
#include "game/offers/scheduled/ScheduledOfferManager.h"
#include "game/offers/scheduled/ScheduledOfferPopUp.h"

namespace vintral {

ScheduledOfferForcePopupShowStep::ScheduledOfferForcePopupShowStep()
    : ForcedPopupStep("Scheduled Offer Force Popup",
                      {
                          .isShown =
                              [] {
                                  const Ref<ScheduledOfferManager> manager = ScheduledOfferManager::Instance();
                                  return manager && manager->IsInitialized && manager->ShouldShowSystem();
                              },
                          .popup = [](const MainMenuLandingContext& context) -> Ref<PopUpBase> {
                              return context.ScheduledOfferPopup;
                          },
                          .isRequested =
                              [] {
                                  return *ScheduledOfferManager::ForcePopupForNextLanding !=
                                         ScheduledOfferManager::ForcePopupReason::None;
                              },
                          .takeReason =
                              [] {
                                  return ScheduledOfferManager::ConsumeAutoPopupForNextLanding() !=
                                         ScheduledOfferManager::ForcePopupReason::None;
                              },
                      }) {}

}  // namespace vintral
