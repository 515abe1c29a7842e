/*
 * Decides at the start of a level whether an obstacle needs introducing, and shows its text and
 * clip. Control is the entrance: it takes the rainbow lesson if that is set, and otherwise looks
 * up the level's id once and remembers that it did. Both routes meet in Introduce, which fills the
 * popup before opening it. A fake opening uses the same content without touching the saved
 * progress.
 */
#include "game/popups/level/NewMechanicPopUp.h"

#include "game/boosters/BoosterManager.h"
#include "game/boosters/needle/MagicNeedleHandler.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/Prefs.h"
#include "game/kit/Kit.h"
#include "game/levels/order/LevelManager.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"
#include "game/menus/hud/LevelNumberBar.h"
#include "game/popups/framework/PopUpManager.h"
#include "game/popups/framework/PopUpVideo.h"
#include "game/popups/level/MechanicControl.h"

namespace vintral {

Ref<NewMechanicPopUp> NewMechanicPopUp::Build(Node& parent) {
    return Assemble<NewMechanicPopUp>(parent, "NewMechanicPopUp", [](NewMechanicPopUp& self, Node& root) {
        const kit::Popup popup(root, {});
        self.headerText = popup.Title();
        popup.Exit().OnClick(self, &NewMechanicPopUp::ExitPressed);
        self.AddScreen(popup);
        kit::Tag(self.video, "New!", kit::Orange, {220, 92}).At(ui::TopLeft, {84, -26}).Turned(10);
        self.descriptionText = kit::Label(popup).Size({kit::PopupInnerWidth, 150});
        self.btn = kit::Button(popup, "continueButton", "Continue").OnClick(self, &NewMechanicPopUp::ContinuePressed);
        self.Wire(popup);
    });
}

void NewMechanicPopUp::Control() {
    if (_isRainbowFabricTutorialActive) return OpenRainbowFabricMechanicControl();
    const int id = LevelManager::Instance()->GetCurrentJsonId();
    const std::string consideredKey = std::to_string(id);
    // The key is the bare id, so level id 12 is stored under "12". It is marked before the lookup,
    // so a level without a new obstacle is also looked up just once. The rainbow lesson returns
    // earlier and leaves no mark.
    if (Prefs::GetInt(consideredKey) == 1) return;
    Prefs::SetInt(consideredKey, 1);
    SetMechanicControl(id);
}

const MechanicControl* NewMechanicPopUp::GetMechanicControl(int id) {
    const std::vector<int>& ids = RemoteManager::Instance()->newMechanicsIds;
    // An absent id gives the list's size: with three ids it yields 3, which fails the test below
    // and returns null. The test also covers a list longer than the table. If an id occurs twice,
    // the first place counts.
    const size_t index = std::ranges::find(ids, id) - ids.begin();
    return index < std::min(ids.size(), MechanicControls().size()) ? &MechanicControls()[index] : nullptr;
}

void NewMechanicPopUp::SetMechanicControl(int id) {
    const MechanicControl* control = GetMechanicControl(id);
    if (!control) return;
    Introduce(*control);
    // Counts introductions from the table; the rainbow lesson does not pass through here.
    PlayerData::NewMechanicCount.Add(1);
}

void NewMechanicPopUp::OpenRainbowFabricMechanicControl() {
    Introduce(RainbowFabricMechanicControl());
}

void NewMechanicPopUp::Introduce(const MechanicControl& control) {
    kit::Lower(node);
    Fill(control);
    MagicNeedleHandler::ResetMagicNeedle();
    Open();
    BoosterManager::Instance()->SetBoostersBtnInteractable(true);
    PopUpManager::Instance()->SetIngameStartPopUpState(true);
}

void NewMechanicPopUp::Fill(const MechanicControl& control) {
    headerText->SetText(std::string(control.header)).SetFontSize(control.headerFontSize);
    descriptionText->SetText(std::string(control.description)).SetFontSize(control.descFontSize);
    video->SetClip(control.videoClip);
}

void NewMechanicPopUp::ContinuePressed() {
    // One press: the board is the player's once the popup has gone.
    btn->interactable = false;
    Close();
}

// Continue and the exit button both end here, so the header's needle control runs after either,
// 0.15 seconds later.
void NewMechanicPopUp::Close() {
    ClipPopUp::Close();
    CallAfter(0.15f, [] { UserInterface::Instance()->GetMainMenu()->GetLevelNumberBar()->MagicNeedleControl(); });
}

void NewMechanicPopUp::FakeOpenForLagManager() {
    // Behind the loading cover.
    kit::LiftTo(kit::Layer::Hud, node);
    // Any entry would do for text and clip here; the front one needs no level id.
    Fill(MechanicControls().front());
    PopUpBase::FakeOpenForLagManager();
    video->Play();
}

void NewMechanicPopUp::FakeCloseForLagManager() {
    PopUpBase::FakeCloseForLagManager();
    video->CloseVideoPlayerCanvasGroup();
}

}  // namespace vintral
