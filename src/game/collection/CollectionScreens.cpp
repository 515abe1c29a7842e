#include "game/collection/CollectionScreens.h"

#include "game/collection/opening/CardPackOpeningScreen.h"
#include "game/collection/popups/CollectionSeasonPopups.h"
#include "game/collection/popups/PackInfoPopup.h"
#include "game/kit/Layers.h"

namespace vintral::CollectionSystem {
namespace {

template <class Popup>
Ref<Popup> BuildSeasonPopup(std::string name) {
    return Assemble<Popup>(kit::LayerRoot(kit::Layer::Popups), std::move(name),
                           [](Popup& self, Node&) { self.BuildContent(); });
}

}  // namespace

Ref<CollectionScreens> CollectionScreens::Build(Node& parent) {
    return Assemble<CollectionScreens>(parent, "CollectionScreens", [](CollectionScreens& self, Node&) {
        self.startedPopup = BuildSeasonPopup<CollectionStartedPopup>("CollectionStartedPopup");
        self.endedPopup = BuildSeasonPopup<CollectionEndedPopup>("CollectionEndedPopup");
        self.roundCompletionPopup = BuildSeasonPopup<CollectionRoundCompletionPopup>("CollectionRoundCompletionPopup");
        self.packOpeningScreen = CardPackOpeningScreen::Build(kit::LayerRoot(kit::Layer::Rewards));
        PackInfoPopup::Build(kit::LayerRoot(kit::Layer::Popups));
    });
}

}  // namespace vintral::CollectionSystem
