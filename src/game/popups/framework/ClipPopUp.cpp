/*
 * Adds a clip to the common opening and closing, started once the popup is opening and stopped as
 * it goes.
 */
#include "game/popups/framework/ClipPopUp.h"

#include "game/kit/Widget.h"
#include "game/popups/framework/PopUpManager.h"
#include "game/popups/framework/PopUpVideo.h"

namespace vintral {

void ClipPopUp::AddScreen(const kit::Widget& popup) {
    video = PopUpVideo::Build(popup, Vec2(kit::PopupInnerWidth));
}

void ClipPopUp::Open() {
    PopUpManager::Instance()->OpenBlackScreenWithAlphaValue(0.85f);
    PopUpBase::Open();
    video->Play();
}

void ClipPopUp::Close() {
    if (!_isOpen) return;
    // Cleared before the base close, whose black-screen fade ends by checking this flag before the
    // board gets its input back.
    PopUpManager::Instance()->SetIngameStartPopUpState(false);
    PopUpBase::Close();
    video->Close();
}

}  // namespace vintral
