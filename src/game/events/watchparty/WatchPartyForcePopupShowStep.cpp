/*
 * Supplies the callbacks by which a forced popup step decides whether to show the watch party's
 * popup and how long to wait. The request itself lives in WatchPartyManager: isRequested only
 * looks at it, while takeReason removes it.
 */
#include "game/events/watchparty/WatchPartyForcePopupShowStep.h"

#include "game/economy/rewards/RewardUIManager.h"
#include "game/events/watchparty/WatchPartyManager.h"
#include "game/events/watchparty/WatchPartyPopUp.h"
#include "game/landing/MainMenuLandingContext.h"

namespace vintral {

WatchPartyForcePopupShowStep::WatchPartyForcePopupShowStep()
    : ForcedPopupStep(
          "Watch Party Force Popup",
          {
              .isShown =
                  [] {
                      const Ref<WatchPartyManager> manager = WatchPartyManager::Instance();
                      // Before the manager has initialized, its config and record are not loaded,
                      // so the step does not count as shown.
                      return manager && manager->IsInitialized() && manager->ShouldShowSystem();
                  },
              .popup = [](const MainMenuLandingContext& context) -> Ref<PopUpBase> { return context.WatchPartyPopUp; },
              .isRequested =
                  [] {
                      return WatchPartyManager::ForcePopupForNextLanding() != WatchPartyManager::ForcePopupReason::None;
                  },
              .takeReason =
                  [] {
                      // Reading the reason also clears it, so a later landing does not open the
                      // popup again for the same request.
                      const auto reason = WatchPartyManager::ConsumeAutoPopupForNextLanding();
                      // Only a first unlock needs the mark set here: Initialize asks for ForceShow
                      // only when the popup has been seen already.
                      if (reason == WatchPartyManager::ForcePopupReason::FirstUnlock) {
                          if (const Ref<WatchPartyManager> manager = WatchPartyManager::Instance())
                              manager->SetHasSeenPopup(true);
                      }
                      return reason != WatchPartyManager::ForcePopupReason::None;
                  },
              .isStillShowing =
                  [](const Ref<PopUpBase>&) {
                      // Steps are paid from within the popup, so a reward screen may still be
                      // open; a missing reward manager counts as none open.
                      const Ref<RewardUIManager> rewards = RewardUIManager::Instance();
                      return rewards && rewards->IsAnyOpen();
                  },
          }) {}

}  // namespace vintral
