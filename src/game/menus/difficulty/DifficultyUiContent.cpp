/*
 * Dresses a button or header for a hard level and animates its tag. InitializeDifficultyUI comes
 * first: it stores the current code, turns on the matching tag and sets _isActive, without which
 * MoveUp, Close and CloseForInGame do nothing. OpenForInGame slides the tag under the header and
 * passes the stored code and this object to PopUpManager.
 */
#include "game/menus/difficulty/DifficultyUiContent.h"

#include "game/boosters/BoosterManager.h"
#include "game/kit/Kit.h"
#include "game/menus/Slide.h"
#include "game/menus/UserInterface.h"
#include "game/menus/difficulty/Difficulty.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

constexpr float UnderHeaderY = -72.3f;

}  // namespace

Ref<DifficultyUiContent> DifficultyUiContent::Build(Node& parent, Ref<Node> surface, Vec2 tagSize) {
    const kit::Widget content = kit::Box(parent, tagSize, "difficultyUiContent").At(0, 0).Hidden();
    return AssembleOn<DifficultyUiContent>(content, [&](DifficultyUiContent& self, Node&) {
        const auto tag = [&](int code) {
            const DifficultyLook& look = DifficultyLook::Of(code);
            return kit::Tag(content, look.name, look.color, tagSize).Hidden();
        };
        content.Into(self.contentTransform, self.canvasGroup);
        self.playButton = surface;
        self.hardTagObject = tag(1);
        self.veryHardTagObject = tag(2);
        self.extremeTagObject = tag(3);
    });
}

bool DifficultyUiContent::InitializeDifficultyUI(bool shouldOpenDifficultyPopUp) {
    currentDifficulty = CurrentDifficulty();
    if (!IsHardDifficulty(currentDifficulty)) return false;

    const Ref<Node> tags[] = {hardTagObject, veryHardTagObject, extremeTagObject};
    // Codes start at 1 and the array at 0, so very hard, code 2, takes tags[1]. The early return
    // above keeps the index within 0 to 2.
    tags[currentDifficulty - 1]->SetActive(true);
    const DifficultyLook& look = DifficultyLook::Of(currentDifficulty);
    // A surface that has a Button takes the button colour, any other the tag's own colour. Without
    // a surface the tag still shows.
    if (playButton) kit::Recolor(playButton, playButton->Get<ui::Button>() ? look.buttonColor : look.color);
    _isActive = true;
    node.SetActive(true);
    // With the main menu open, the in-game popup state is left alone even if the caller asks for
    // it.
    if (shouldOpenDifficultyPopUp && !UserInterface::Instance()->GetMainMenuIsOpen()) {
        PopUpManager::Instance()->SetIngameStartPopUpState(true);
    }
    return true;
}

void DifficultyUiContent::MoveUp() {
    if (_isActive) SlideY(contentTransform, targetAnchorY, 0.5f);
}

void DifficultyUiContent::Close() {
    // The tag fades while it slides back to y 0, where Build placed it. Neither the node nor
    // _isActive is switched off.
    if (!_isActive) return;
    tween::Fade(canvasGroup, 0, 0.25f).Eased(Ease::InOutSine);
    tween::AnchoredY(contentTransform, 0, 0.25f).Eased(Ease::InOutSine);
}

void DifficultyUiContent::OpenForInGame(bool shouldOpenPopUp) {
    // The fade waits for the slide, so the tag is fully visible after 1.5 seconds. The popup calls
    // below wait for neither.
    SlideY(contentTransform, UnderHeaderY, 1).OnComplete([this] { FadeIn(); });
    if (shouldOpenPopUp) {
        BoosterManager::Instance()->SetBoostersBtnInteractable(false);
        PopUpManager::Instance()->OpenDifficultyLevelPopUp(currentDifficulty, this);
    } else {
        PopUpManager::Instance()->OpenDifficultyIconOnly(currentDifficulty, this);
    }
}

void DifficultyUiContent::FadeIn() {
    tween::Fade(canvasGroup, 1, 0.5f).Eased(Ease::InOutSine);
}

void DifficultyUiContent::CloseForInGame() {
    if (_isActive) tween::Fade(canvasGroup, 0, 0.1f).Eased(Ease::Linear);
}

}  // namespace vintral
