#include "game/landing/LandingStepList.h"

#include "game/landing/steps/CollectionSteps.h"
#include "game/landing/steps/InitialLandingDelayStep.h"
#include "game/landing/steps/NoAdsForcePopupShowStep.h"
#include "game/landing/steps/PlayButtonUnlockingStep.h"
#include "game/landing/steps/RainbowYarnSteps.h"
#include "game/landing/steps/RescueSteps.h"
#include "game/landing/steps/UpdatePopupForceShowStep.h"

namespace vintral {

LandingSteps MakeLandingSteps() {
    LandingSteps steps;
    steps.push_back(std::make_unique<UpdatePopupForceShowStep>());
    // TODO(races): SkyRacePendingRunViewStep.
    steps.push_back(std::make_unique<PrepareRescueTargetsStep>());
    steps.push_back(std::make_unique<InitialLandingDelayStep>(0.85f));
    steps.push_back(std::make_unique<CollectionEndedFlowStep>());
    steps.push_back(std::make_unique<CollectionUnlockFlowStep>());
    steps.push_back(std::make_unique<CollectionStartedFlowStep>());
    steps.push_back(std::make_unique<RescuePurchaseStep>());
    steps.push_back(std::make_unique<NoAdsForcePopupShowStep>());
    // TODO(events): WelcomeBackLandingStep.
    // TODO(events): DailyBonusLandingStep.

    // TODO(pass): BattlePassLandingAnimStep.
    steps.push_back(std::make_unique<RainbowYarnLandingAnimStep>());
    // TODO(events): ConsecutiveWinLandingAnimStep.
    // TODO(races): VidEdudLandingAnimStep.
    // TODO(league): LeagueLandingAnimStep.
    // TODO(pass): BattlePassLandingJumpWaitStep.
    steps.push_back(std::make_unique<RainbowYarnStarCollectWaitStep>());
    // TODO(events): ConsecutiveWinStarCollectWaitStep.
    // TODO(races): VidEdudTokenCollectWaitStep.
    // TODO(league): LeagueTokenCollectWaitStep.
    steps.push_back(std::make_unique<RainbowYarnRewardUIStep>());
    // TODO(events): ButtonQuestPendingAnimStep.
    steps.push_back(std::make_unique<ForceOpenInventoryPacksStep>());

    // TODO(races): KnittingRaceForceRunViewShowStep.
    // TODO(races): KnittingRaceRewardLandingStep.
    // TODO(races): KnittingRaceForcePopupShowStep.
    // TODO(races): VidEdudForceRunViewShowStep.
    // TODO(races): VidEdudRewardLandingStep.
    // TODO(races): VidEdudForcePopupShowStep.
    // TODO(league): LeagueForceResultViewShowStep.
    // TODO(league): SeasonResetStep.
    // TODO(league): LeagueForcePopupShowStep.

    // TODO(profile): FirstTimeProfileTutorialMaskStep.
    // TODO(events): ButtonQuestTutorialMaskStep.
    // TODO(events): ButtonQuestNewWindowIntroStep.
    // TODO(pass): BattlePassTutorialMaskStep.
    // TODO(events): ConsecutiveWinFirstUnlockPopupStep.
    steps.push_back(std::make_unique<RainbowYarnTutorialPopupStep>());

    // TODO(offers): ProgressOfferForcePopupShowStep.
    // TODO(offers): EndlessStitchForcePopupShowStep.
    // TODO(offers): TimedOfferForcePopupShowStep.
    // TODO(offers): ScheduledOfferForcePopupShowStep.
    // TODO(profile): FollowUsForcePopupShowStep.
    // TODO(pass): BattlePassSeasonEndStep.
    // TODO(pass): BattlePassSeasonStartStep.
    // TODO(pass): BattlePassForcePopupShowStep.
    // TODO(events): WatchPartyForcePopupShowStep.
    // TODO(races): SkyRacePopupLandingStep.
    // TODO(profile): NameInputForcePopupShowStep.
    // TODO(daily): DailyPuzzleCalendarForceShowStep.
    steps.push_back(std::make_unique<CollectionRoundCompletionStep>());
    steps.push_back(std::make_unique<PlayButtonUnlockingStep>(0.25f));
    return steps;
}

}  // namespace vintral
