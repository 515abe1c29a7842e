/*
 * Plays the Play button's unlocking when a level has been completed since it last played; several
 * wins before one landing share a single flag and so a single animation.
 */
#include "game/landing/steps/PlayButtonUnlockingStep.h"

#include "game/foundation/config/RemoteManager.h"
#include "game/landing/LandingFrames.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/menus/home/PlayButton.h"

namespace vintral {

bool PlayButtonUnlockingStep::IsEligible(const MainMenuLandingContext& context) const {
    const Ref<RemoteManager> remote = RemoteManager::Instance();
    return context.PlayButton && remote && remote->playButtonUnlockAnimEnabled;
}

Routine PlayButtonUnlockingStep::Execute(MainMenuLandingContext& context) {
    if (!*_animCanPlay) co_return;
    co_await Seconds(_delaySeconds);
    landing::Latch completed;
    context.PlayButton->AnimateUnlocking(completed.Setter());
    co_await completed;
    // Cleared after the animation reports its end, so a run cut short plays again.
    _animCanPlay = false;
}

}  // namespace vintral
