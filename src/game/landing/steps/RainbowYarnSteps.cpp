/*
 * Four steps that follow the rainbow yarn's meter through a landing: its pending animation, the
 * star on its way, the reward screen, and the introducing popup. The first three need the meter
 * shown and ask it for its state, while the popup step depends on the manager's waiting reason
 * instead. They share no data of their own, only the meter in the context.
 */
#include "game/landing/steps/RainbowYarnSteps.h"

#include "game/boosters/rainbow/RainbowYarnManager.h"
#include "game/boosters/rainbow/menu/RainbowYarnInfoPanel.h"
#include "game/boosters/rainbow/menu/RainbowYarnMainMenuUIController.h"
#include "game/boosters/rainbow/menu/RainbowYarnPopup.h"
#include "game/landing/LandingFrames.h"
#include "game/landing/MainMenuLandingContext.h"

namespace vintral {
namespace {

using RainbowYarnSystem::RainbowYarnInfoPanel;
using RainbowYarnSystem::RainbowYarnManager;
using RainbowYarnSystem::RainbowYarnPopup;

bool IsMeterShown(const MainMenuLandingContext& context) {
    return context.RainbowYarn && context.RainbowYarn->IsActiveAndEnabled() && context.RainbowYarn->IsUIActive();
}

}  // namespace

bool RainbowYarnLandingAnimStep::IsEligible(const MainMenuLandingContext& context) const {
    return IsMeterShown(context) && context.RainbowYarn->HasLandingAnimToPlay();
}

Routine RainbowYarnLandingAnimStep::Execute(MainMenuLandingContext& context) {
    const auto meter = context.RainbowYarn;
    // The routine ends at the meter's gate event, not at the end of the animation, which is why
    // the star has a waiting step of its own.
    return landing::RunToGate(meter->OnLandingGateReached,
                              [meter] { return meter->StartPendingAnimIfAny(landing::AnimationDelay); });
}

bool RainbowYarnStarCollectWaitStep::IsEligible(const MainMenuLandingContext& context) const {
    const auto meter = context.RainbowYarn;
    return IsMeterShown(context) && meter->HasLandingAnimToPlay() && meter->IsLandingStarExpected() &&
           meter->HasPendingAnimInFlight();
}

Routine RainbowYarnStarCollectWaitStep::Execute(MainMenuLandingContext& context) {
    const auto meter = context.RainbowYarn;
    // The second argument covers a star that has landed already, whose event was raised before
    // this wait began.
    return landing::WaitForEvent(meter->OnLandingStarCollected, meter->HasLandingStarCollected());
}

bool RainbowYarnRewardUIStep::IsEligible(const MainMenuLandingContext& context) const {
    return IsMeterShown(context) && context.RainbowYarn->HasRewardUIInFlight();
}

Routine RainbowYarnRewardUIStep::Execute(MainMenuLandingContext& context) {
    while (context.RainbowYarn && context.RainbowYarn->HasRewardUIInFlight()) co_await NextStep();
}

bool RainbowYarnTutorialPopupStep::IsEligible(const MainMenuLandingContext& context) const {
    const auto yarn = RainbowYarnManager::Instance();
    return yarn && yarn->IsInitialized() && yarn->ShouldShowSystem() && context.RainbowYarn &&
           context.RainbowYarn->Popup() &&
           *RainbowYarnManager::ForcePopupForNextLanding != RainbowYarnManager::ForcePopupReason::None;
}

Routine RainbowYarnTutorialPopupStep::Execute(MainMenuLandingContext& context) {
    const Ref<RainbowYarnPopup> popup = context.RainbowYarn ? context.RainbowYarn->Popup() : nullptr;
    if (!popup) co_return;
    // Read after the popup is known to exist, so a missing popup does not use up the reason.
    if (RainbowYarnManager::ConsumeAutoPopupForNextLanding() == RainbowYarnManager::ForcePopupReason::None) co_return;
    // The first close of the popup leads on to the info panel, which the step waits for too.
    const Ref<RainbowYarnInfoPanel> info = popup->rainbowYarnInfoPanel;
    // Both latches listen before the popup opens, so that neither close can slip by unheard.
    const landing::Latch popupClosed(popup->OnClosed);
    landing::Latch infoClosed;
    if (info) info->OnClosed.Subscribe(&infoClosed, infoClosed.Setter());
    if (!popup->IsOpen()) {
        co_await Seconds(landing::OpenDelay);
        // The popup can go away during the pause, so the reference is tested again after it.
        if (!popup) co_return;
        popup->Open();
    }
    while (!popupClosed.IsSet() && popup) co_await NextStep();
    // With the panel not showing at this moment there is no close to wait for, and the loop below
    // would not end.
    if (!info || !info->node.IsActive()) co_return;
    while (!infoClosed.IsSet() && info) co_await NextStep();
}

}  // namespace vintral
