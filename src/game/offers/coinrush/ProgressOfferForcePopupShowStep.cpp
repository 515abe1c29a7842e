#include "game/offers/coinrush/ProgressOfferForcePopupShowStep.h"

#include "game/landing/MainMenuLandingContext.h"
#include "game/offers/coinrush/ProgressOfferInfoPanel.h"
#include "game/offers/coinrush/ProgressOfferManager.h"
#include "game/offers/coinrush/ProgressOfferPopup.h"

namespace vintral {

ProgressOfferForcePopupShowStep::ProgressOfferForcePopupShowStep()
    : ForcedPopupStep("Progress Offer Force Popup",
                      {
                          .isShown =
                              [] {
                                  const Ref<ProgressOfferManager> manager = ProgressOfferManager::Instance();
                                  return manager && manager->IsInitialized && manager->ShouldShowSystem();
                              },
                          .popup = [](const MainMenuLandingContext& context) -> Ref<PopUpBase> {
                              return context.ProgressOfferPopup;
                          },
                          .isRequested =
                              [] {
                                  return *ProgressOfferManager::ForcePopupForNextLanding !=
                                         ProgressOfferManager::ForcePopupReason::None;
                              },
                          .takeReason =
                              [] {
                                  return ProgressOfferManager::ConsumeAutoPopupForNextLanding() !=
                                         ProgressOfferManager::ForcePopupReason::None;
                              },
                          // The first close shows the rules.
                          .isStillShowing =
                              [](const Ref<PopUpBase>& popup) {
                                  const Ref<ProgressOfferPopup> coinRush = popup.As<ProgressOfferPopup>();
                                  return coinRush && coinRush->InfoPanel() && coinRush->InfoPanel()->node.IsActive();
                              },
                      }) {}

}  // namespace vintral
