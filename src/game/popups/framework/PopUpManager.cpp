/*
 * Controls the shared tap blocker and decides when the board may take input again. Opening the
 * black screen switches the board off at once; CloseBlackScreen fades for 0.15 seconds and only
 * then asks MayBoardTakeInput. That check reads the count of open popups, which PopUpBase raises
 * on opening and lowers before it closes the screen.
 */
#include "game/popups/framework/PopUpManager.h"

#include "engine/ui/Image.h"
#include "game/board/grid/TouchManager.h"
#include "game/boosters/needle/MagicNeedleHandler.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/kit/Kit.h"
#include "game/levels/outcome/FailureManager.h"
#include "game/menus/UserInterface.h"
#include "game/popups/framework/PopUpBase.h"
#include "services/device/ReviewPrompt.h"

namespace vintral {
namespace {

constexpr float BlackScreenFadeSeconds = 0.15f;

Static<bool> showRefillOnRetryAndFail{false};

}  // namespace

Ref<PopUpManager> PopUpManager::Build(Node& parent) {
    return Assemble<PopUpManager>(parent, "PopUpManager", [](PopUpManager& hub, Node&) {
        hub.blackScreen = kit::Dim(kit::LayerRoot(kit::Layer::BlackScreen), 0).Named("blackScreen").Hidden();
    });
}

bool PopUpManager::ShowRefillOnRetryAndFail() {
    return *showRefillOnRetryAndFail;
}

void PopUpManager::LoadConfig() {
    // Without a RemoteManager the value stays as it was, false at first.
    if (const auto remote = RemoteManager::Instance()) showRefillOnRetryAndFail = remote->showRefillOnRetryAndFail;
}

// The argument is ignored. Killing the tween matters when a popup opens during another's closing
// fade, whose end would otherwise hide the screen again.
void PopUpManager::OpenBlackScreenWithAlphaValue(float /*alphaValue*/) {
    if (const auto touch = TouchManager::Instance()) touch->SetShouldUpdateWork(false);
    _blackScreenTween.Kill();
    blackScreen->node.SetActive(true);
}

void PopUpManager::OpenWithBlackScreen(PopUpBase& popup) {
    OpenBlackScreenWithAlphaValue(0.99f);
    popup.Open();
}

Tween PopUpManager::FadeBlackScreenOut(float seconds) {
    return _blackScreenTween = tween::Fade(blackScreen, 0, seconds).Eased(Ease::Linear);
}

void PopUpManager::CloseBlackScreen() {
    FadeBlackScreenOut(BlackScreenFadeSeconds).OnComplete([this] {
        ReleaseBoardInput();
        blackScreen->node.SetActive(false);
    });
}

void PopUpManager::CloseBlackScreenWithoutSetTouchHandler() {
    FadeBlackScreenOut(BlackScreenFadeSeconds).OnComplete([this] { blackScreen->node.SetActive(false); });
}

// Has no completion step, so the node stays active and goes on catching taps.
void PopUpManager::CloseBlackScreenWithDuration(float duration) {
    _blackScreenTween.Kill();
    FadeBlackScreenOut(duration);
}

void PopUpManager::ReleaseBoardInput() const {
    if (const auto touch = TouchManager::Instance(); touch && MayBoardTakeInput()) touch->SetShouldUpdateWork(true);
}

// Each holder alone is enough to refuse, and a missing manager does not count as one. With two
// popups open, closing one leaves a count of 1 and the board stays off; closing the second gives
// 0, which passes if the start-popup flag is clear too.
bool PopUpManager::MayBoardTakeInput() const {
    if (UserInterface::IsOnMainMenu() || UserInterface::IsLeavingLevel()) return false;
    if (const auto failure = FailureManager::Instance(); failure && failure->GetIsFailedLevel()) return false;
    if (MagicNeedleHandler::HoldsBoard()) return false;
    if (const auto shop = ShopManager::Instance(); shop && shop->GetShopIsOpen()) return false;
    return !_inGameStartPopUpState && _activeOpenPopUpCount < 1;
}

void PopUpManager::OpenRateUs() {
    if (PlayerData::RateUsIsOpen.Get() == 1) return;
    // Set before the request, so a later call returns early whatever became of the prompt.
    PlayerData::RateUsIsOpen.Set(1);
    device::ReviewPrompt::Request();
}

}  // namespace vintral
