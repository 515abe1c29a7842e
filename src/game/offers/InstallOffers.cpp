/*
 * Sets the offers up for a scene. InstallOffers is registered with the scene installers during
 * static initialisation; when run, it joins the purchase history to the shared notices, makes the
 * managers that do not exist yet, and adds the home screen's buttons and popups. Notices and
 * managers are set up once, whereas the home parts are built on each run that finds a user
 * interface.
 */
#include "game/offers/InstallOffers.h"

#include "game/economy/purchasing/PurchasingManager.h"
#include "game/foundation/registry/GameSceneInstallers.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/time/ServerTimeProvider.h"
#include "game/kit/Layers.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"
#include "game/menus/columns/ColumnPlace.h"
#include "game/offers/bundle/BundleOfferManager.h"
#include "game/offers/coinrush/InstallCoinRush.h"
#include "game/offers/endless/InstallEndlessStitch.h"
#include "game/offers/scheduled/ScheduledOfferMainMenuButton.h"
#include "game/offers/scheduled/ScheduledOfferManager.h"
#include "game/offers/scheduled/ScheduledOfferPopUp.h"
#include "game/offers/segmentation/VintralSegmentation.h"
#include "game/offers/timed/TimedOfferMainMenuButton.h"
#include "game/offers/timed/TimedOfferManager.h"
#include "game/offers/timed/TimedOfferSystemPopUp.h"

namespace vintral {
namespace {

/// The history is fed by the purchasing manager, which outlives the scenes: it joins once, for as long as that lives.
void JoinSegmentation() {
    const Ref<PurchasingManager> purchases = PurchasingManager::Instance();
    // One name stands for all three joins, since they are made together. A join added below is
    // covered too, but this name must stay the same as the one joined next.
    if (StoreReadyNotices.IsJoined("VintralSegmentation.InitVintralLtv")) return;
    StoreReadyNotices.Join("VintralSegmentation.InitVintralLtv", purchases,
                           [] { VintralSegmentation::InitVintralLtv(); });
    PurchaseNotices.Join("VintralSegmentation.AddToPurchaseList", purchases, [](double rise) {
        // The purchase is entered under the time at which its notice arrives.
        VintralSegmentation::AddToPurchaseList(ServerTimeProvider::UtcNowOrDevice(), rise);
    });
    PlayerDataResetSteps.Join("VintralSegmentation.ResetSegmentationData", purchases,
                              [] { VintralSegmentation::ResetSegmentationData(); });
}

/// The managers outlive the scenes: each is made in the first.
template <class Manager>
void Keep(Node& root, std::string name) {
    // Without this test, a later scene would add a second instance beside the surviving one.
    if (Manager::IsInstanceNull()) root.AddChild(std::move(name)).Add<Manager>();
}

/// The offers' buttons in the right column of the home screen, each with its popup.
void BuildHomeParts(MainMenu& menu) {
    Node& popups = kit::LayerRoot(kit::Layer::Popups);
    // The popup is built before its button, which takes it as an argument.
    const Ref<TimedOfferSystemPopUp> timedPopup = TimedOfferSystemPopUp::Build(popups);
    menu.AddColumnButton(ColumnPlace::TimedOffer,
                         TimedOfferMainMenuButton::Build(menu.ColumnButtonParent(), timedPopup));
    const Ref<ScheduledOfferPopUp> scheduledPopup = ScheduledOfferPopUp::Build(popups);
    menu.AddColumnButton(ColumnPlace::ScheduledOffer,
                         ScheduledOfferMainMenuButton::Build(menu.ColumnButtonParent(), scheduledPopup));
}

}  // namespace

void InstallOffers(Node& root) {
    JoinSegmentation();
    Keep<TimedOfferManager>(root, "TimedOfferManager");
    Keep<ScheduledOfferManager>(root, "ScheduledOfferManager");
    Keep<BundleOfferManager>(root, "BundleOfferManager");
    // A scene without a user interface still gets the managers and the two installers below, but
    // no buttons.
    if (const auto ui = UserInterface::Instance()) BuildHomeParts(*ui->GetMainMenu());
    InstallCoinRush(root);
    InstallEndlessStitch(root);
}

// The constant is there for its initialiser, which does the registering; nothing reads the value.
[[maybe_unused]] const bool installed = GameSceneInstallers().Add("Offers", InstallOffers);

}  // namespace vintral
