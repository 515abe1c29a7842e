// The popups that no screen leads to.

#include "game/kit/Layers.h"
#include "game/menus/fail/AreYouSureFailurePopUp.h"
#include "game/menus/fail/OutOfSpacePopUp.h"
#include "game/popups/framework/PopUpManager.h"
#include "game/profile/ProfilePopUps.h"
#include "playtest/Command.h"
#include "services/publisher/Olvend.h"

using namespace vintral;

namespace playtest {
namespace {

// Opens popups directly through their managers, or a web page by its address, without walking
// through the menus. Each command calls for the app before it touches a manager or a layer.
const Command openPreGame("open pre-game", [](Playtest& play, Args&) {
    play.App();
    PopUpManager::Instance()->OpenOrClosePreGamePopUp(true);
});

const Command openPlainOffer("open plain-offer", [](Playtest& play, Args&) {
    play.App();
    Node& layer = kit::LayerRoot(kit::Layer::Popups);
    // Closed popups count too, so a second run reuses the one built before instead of stacking
    // another on the layer.
    const auto built = layer.GetInChildren<AreYouSureFailurePopUp>(Inactive::Include);
    PopUpManager& hub = *PopUpManager::Instance();
    // The out-of-space popup is closed before the offer opens, so the two don't show together.
    hub.GetOutOfSpacePopUp()->Close();
    hub.OpenWithBlackScreen(built ? *built : *AreYouSureFailurePopUp::Build(layer));
});

/// As a board's row would, before the league's boards are there to tap.
const Command openPlayer("open player", [](Playtest& play, Args& args) {
    play.App();
    const std::string socialId = args.Word();
    // Without an instance nothing opens and the command still passes.
    if (const auto popups = ProfilePopUps::Instance()) popups->OpenOtherPlayerProfilePage(socialId);
});

const Command openWeb("open web", [](Playtest& play, Args& args) {
    play.App();
    OlvendSDK::OlvendAndroid::openURLInWebView(args.Word());
});

}  // namespace
}  // namespace playtest
