#pragma once

#include "game/foundation/Singleton.h"

namespace vintral::CollectionSystem {

class CardPackOpeningScreen;
class CollectionEndedPopup;
class CollectionRoundCompletionPopup;
class CollectionStartedPopup;
class CollectionsButtonTutorialPresenter;
class CollectionsPanel;

/// Where the rest of the game finds the collection's screens, and its tab's page.
class CollectionScreens final : public Singleton<CollectionScreens> {
public:
    static Ref<CollectionScreens> Build(Node& parent);

    Ref<CollectionStartedPopup> startedPopup;
    Ref<CollectionEndedPopup> endedPopup;
    Ref<CollectionRoundCompletionPopup> roundCompletionPopup;
    Ref<CardPackOpeningScreen> packOpeningScreen;
    /// The Albums tab's page, and its button's tutorial: built with the tab bar.
    Ref<CollectionsPanel> collectionsPanel;
    Ref<CollectionsButtonTutorialPresenter> collectionsTutorial;
};

}  // namespace vintral::CollectionSystem
