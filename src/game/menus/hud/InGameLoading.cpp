/*
 * Covers the screen with a logo, a bouncing ball and a caption while a level loads. Two alphas
 * work together: canvasGroup fades the whole cover, and _content fades only what lies on it. Open
 * fades the cover in, while OpenFast puts it up at once and lets the content follow. Close fades
 * the cover out and switches the node off at the end of that fade.
 */
#include "game/menus/hud/InGameLoading.h"

#include "game/board/slots/SlotManager.h"
#include "game/kit/Kit.h"
#include "game/levels/format/LevelContext.h"
#include "game/levels/order/LevelManager.h"
#include "game/menus/MainMenu.h"
#include "game/menus/UserInterface.h"
#include "game/menus/tabs/BottomMenu.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

constexpr float FadeSeconds = 0.25f;
constexpr float BallY = -480;
/// How long the home's buttons take to slide away when Play is pressed.
constexpr float HomeLeavingSeconds = 0.2f;

}  // namespace

Ref<InGameLoading> InGameLoading::Build(Node& parent) {
    return Assemble<InGameLoading>(parent, "inGameLoading", [](InGameLoading& self, Node& root) {
        self.canvasGroup = kit::Widget(root).Blocking().Hidden();
        self.canvasGroup->alpha = 0;
        const kit::Widget content = kit::Group(root, "content").Into(self._content);
        self._logo = kit::Icon(content, "logo", 940).At(0, 430);
        kit::Disc(content, 190, kit::Dimming.WithAlpha(0.14f)).At(0, BallY - 92)->SetLocalScale({1, 0.2f, 1});
        self._ball = kit::Icon(content, "yarn_ball", 210).At(0, BallY);
        kit::Title(content, "Loading...", kit::ButtonSize).Outlined(kit::Go).At(0, BallY - 220);
    });
}

// Both animations start afresh each time the node turns active. The ball is put back to its base
// first, so a bounce cut off midway does not shift the next one: it runs from -480 up to -350 and
// back.
void InGameLoading::OnEnable() {
    _logo->SetLocalScale(0);
    tween::Scale(_logo, 1, 0.35f).Eased(Ease::OutBack).Delayed(0.1f);
    ui::RectOf(_ball).SetAnchoredY(BallY);
    tween::Kill(_ball);
    tween::AnchoredY(_ball, BallY + 130, 0.3f).Loops(Forever, Loop::Yoyo);
}

void InGameLoading::Open() {
    // In level test mode the node stays off, and the fade changes the alpha unseen.
    node.SetActive(!IsLevelTestMode());
    _fade.Kill();
    _fade = tween::Fade(canvasGroup, 1, FadeSeconds).Eased(Ease::Linear);
}

void InGameLoading::OnlyOpen() {
    ShowContent();
    node.SetActive(true);
    UserInterface::Instance()->GetMainMenu()->OpenMainMenuBackground();
}

void InGameLoading::OpenFast() {
    BottomMenu::Instance()->node.SetActive(false);
    node.SetActive(true);
    canvasGroup->alpha = 1;
    _contentFade.Kill();
    _content->alpha = 0;
    // The content starts to appear after 0.2 seconds and is full at 0.45.
    _contentFade = tween::Fade(_content, 1, FadeSeconds).Delayed(HomeLeavingSeconds).Eased(Ease::Linear);
}

void InGameLoading::ShowContent() {
    // A delayed fade from OpenFast may still be pending and would overwrite the alpha set here.
    _contentFade.Kill();
    _content->alpha = 1;
}

void InGameLoading::Close() {
    LevelManager::Instance()->SendLevelStartedEvent();
    UserInterface::Instance()->GetMainMenu()->CloseMainMenuBackground();
    SlotManager::Instance()->LockSlotEffectControl();
    _fade.Kill();
    // The popups wait until the cover is gone. The ball's bounce loops forever, so it has to be
    // killed by hand.
    _fade = tween::Fade(canvasGroup, 0, FadeSeconds).Eased(Ease::Linear).OnComplete([this] {
        PopUpManager::Instance()->OpenNewMechanicPopUpControl();
        PopUpManager::Instance()->OpenBoosterUnlockPopUpControl();
        tween::Kill(_ball);
        node.SetActive(false);
    });
}

}  // namespace vintral
