#include "game/landing/steps/RainbowYarnSteps.h"

#include "game/boosters/rainbow/RainbowYarnManager.h"
#include "game/boosters/rainbow/menu/RainbowYarnInfoPanel.h"
#include "game/boosters/rainbow/menu/RainbowYarnMainMenuUIController.h"
#include "game/boosters/rainbow/menu/RainbowYarnPopup.h"
#include "game/landing/LandingFrames.h"
#include "game/landing/MainMenuLandingContext.h"

namespace vintral {
namespace {

using RainbowYarnSystem::RainbowYarnManager;

bool IsMeterShown(const MainMenuLandingContext& context) {
    return context.RainbowYarn && context.RainbowYarn->IsActiveAndEnabled() && context.RainbowYarn->IsUIActive();
}

}  // namespace

bool RainbowYarnLandingAnimStep::IsEligible(const MainMenuLandingContext& context) const {
    return IsMeterShown(context) && context.RainbowYarn->HasLandingAnimToPlay();
}

Routine RainbowYarnLandingAnimStep::Execute(MainMenuLandingContext& context) {
    const auto meter = context.RainbowYarn;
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
    return yarn && yarn->ShouldShowSystem() && context.RainbowYarn &&
           *RainbowYarnManager::ForcePopupForNextLanding != RainbowYarnManager::ForcePopupReason::None;
}

Routine RainbowYarnTutorialPopupStep::Execute(MainMenuLandingContext& context) {
    RainbowYarnManager::ConsumeAutoPopupForNextLanding();
    const auto popup = context.RainbowYarn->Popup();
    return landing::ShowForcedPopup(
        [popup] { popup->Open(); },
        [popup] { return popup->IsOpen() || popup->rainbowYarnInfoPanel->node.IsActive(); });
}

}  // namespace vintral
