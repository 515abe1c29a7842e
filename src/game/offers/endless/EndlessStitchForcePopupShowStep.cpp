#include "game/offers/endless/EndlessStitchForcePopupShowStep.h"

#include "game/landing/MainMenuLandingContext.h"
#include "game/offers/endless/EndlessStitchManager.h"
#include "game/offers/endless/EndlessStitchPopup.h"

namespace vintral {

EndlessStitchForcePopupShowStep::EndlessStitchForcePopupShowStep()
    : ForcedPopupStep("Endless Stitch Force Popup",
                      {
                          .isShown =
                              [] {
                                  const Ref<EndlessStitchManager> manager = EndlessStitchManager::Instance();
                                  return manager && manager->IsInitialized && manager->ShouldShowSystem();
                              },
                          .popup = [](const MainMenuLandingContext& context) -> Ref<PopUpBase> {
                              return context.EndlessStitchPopup;
                          },
                          .isRequested =
                              [] {
                                  return *EndlessStitchManager::ForcePopupForNextLanding !=
                                         EndlessStitchManager::ForcePopupReason::None;
                              },
                          .takeReason =
                              [] {
                                  const auto reason = EndlessStitchManager::ConsumeAutoPopupForNextLanding();
                                  if (reason == EndlessStitchManager::ForcePopupReason::FirstUnlock) {
                                      if (const Ref<EndlessStitchManager> manager = EndlessStitchManager::Instance())
                                          manager->SetHasSeenPopup(true);
                                  }
                                  return reason != EndlessStitchManager::ForcePopupReason::None;
                              },
                      }) {}

}  // namespace vintral
