/*
 * Builds the collection's popups and its pack opening screen at once, and leaves the collections
 * panel and its button tutorial until the bottom menu's pages exist. The popups share one template
 * that assembles them on the popup layer and fills in their content.
 */
#include "game/collection/CollectionScreens.h"

#include "game/collection/opening/CardPackOpeningScreen.h"
#include "game/collection/panel/CollectionsButtonTutorialPresenter.h"
#include "game/collection/panel/CollectionsPanel.h"
#include "game/collection/popups/CollectionSeasonPopups.h"
#include "game/collection/popups/PackInfoPopup.h"
#include "game/kit/Layers.h"
#include "game/menus/tabs/BottomBtn.h"
#include "game/menus/tabs/BottomMenu.h"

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

        // The panel needs a page parent and the tutorial needs the tab button, and both arrive
        // only with this callback.
        TabPagesBuilt.Join("CollectionsPanel", self, [&self](BottomMenu& tabs, Node& pages) {
            self.collectionsPanel = CollectionsPanel::Build(pages);
            self.collectionsTutorial = CollectionsButtonTutorialPresenter::Build(tabs.collectionsBtn->node);
        });
        // The handler uses collectionsPanel without a null check, so the pages must have been
        // built before the tab is opened or closed.
        CollectionsTabPage.Join("CollectionsPanel", self, [&self](bool isOpen) {
            isOpen ? self.collectionsPanel->Open() : self.collectionsPanel->Close();
        });
    });
}

}  // namespace vintral::CollectionSystem
