#pragma once

#include "game/foundation/Singleton.h"

namespace vintral::CollectionSystem {

class CardPackOpeningScreen;
class CollectionEndedPopup;
class CollectionRoundCompletionPopup;
class CollectionStartedPopup;

/// Where the rest of the game finds the collection's screens that stand outside its tab.
class CollectionScreens final : public Singleton<CollectionScreens> {
public:
    static Ref<CollectionScreens> Build(Node& parent);

    Ref<CollectionStartedPopup> startedPopup;
    Ref<CollectionEndedPopup> endedPopup;
    Ref<CollectionRoundCompletionPopup> roundCompletionPopup;
    Ref<CardPackOpeningScreen> packOpeningScreen;
};

}  // namespace vintral::CollectionSystem
