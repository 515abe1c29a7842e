// What the home screen tells the live features as it opens and closes. The order matters.

#include "game/collection/CollectionScreens.h"
#include "game/foundation/slots/Orders.h"
#include "game/landing/LandingStepList.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/landing/MainMenuLandingSequenceRunner.h"
#include "game/menus/MainMenu.h"
#include "game/menus/Slide.h"
#include "game/menus/catalogues/AvatarFrameComponent.h"
#include "game/menus/hud/LevelNumberBar.h"

namespace vintral {

// Open runs this before OpenWidgets, so the bars and the play button open on the state that these
// steps leave behind.
void MainMenu::ApplyDeferredFailures() {
    MainMenuDeferredFailures.Run();
}

/// The profile button stands in the avatar's place, and the difficulty announcement follows the pass's buttons.
void MainMenu::OpenFeatures() {
    MainMenuOpening.RunWith(
        {{"ProfileButtonController.Open",
          [this] {
              // The avatar is a fallback: it comes in only when no feature has joined under this
              // name. Otherwise it stays above the screen, where BuildHome put it.
              if (!MainMenuOpening.IsJoined("ProfileButtonController.Open")) ShowAvatar();
          }},
         {"BattlePassButtons.Open", [] { LevelNumberBar::SetControlHardOrVeryHardUiAnimation(0); }}});
}

// The counterpart of OpenFeatures, with the same test in the closing order, so that the avatar
// slides out only when it stands in for the profile button. It goes back to 160, its height when
// built, in a quarter of a second.
void MainMenu::CloseFeatures() {
    MainMenuClosing.RunWith({{"ProfileButtonController.Close", [this] {
                                  if (!MainMenuClosing.IsJoined("ProfileButtonController.Close")) {
                                      SlideY(_avatar, 160, 0.25f);
                                  }
                              }}});
}

void MainMenu::RunLandingSequence() {
    // The collection screens may not exist. Their five entries in the context are then null, and
    // the sequence still runs.
    const auto collection = CollectionSystem::CollectionScreens::Instance();
    MainMenuLandingContext context{
        .MainMenu = this,
        .MainCanvasUIBlocker = mainCanvasUIBlocker,
        .PlayButton = playButton,
        .UpdatePopupController = updatePopupController,
        .CollectionsPanel = collection ? collection->collectionsPanel : nullptr,
        .CollectionStartedPopup = collection ? collection->startedPopup : nullptr,
        .CollectionRoundCompletionPopup = collection ? collection->roundCompletionPopup : nullptr,
        .CollectionEndedPopup = collection ? collection->endedPopup : nullptr,
        .CollectionsButtonTutorial = collection ? collection->collectionsTutorial : nullptr};
    // The features' parts get the context before the runner does, so what they put into it is
    // there when the first step starts.
    LandingContextParts.Run(context, *this);
    landingRunner->Run(context, MakeLandingSteps());
}

}  // namespace vintral
