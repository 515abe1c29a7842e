/*
 * Slides the restart button in and out at the top right, and on a tap opens the popup that asks
 * for confirmation.
 */
#include "game/menus/hud/Retry.h"

#include "game/kit/Kit.h"
#include "game/menus/Slide.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

// Heights from the top anchor: Build leaves the button at 110, and Open brings it 188 down to -78.
constexpr float ShownY = -78;
constexpr float HiddenY = 110;

}  // namespace

Ref<Retry> Retry::Build(Node& parent) {
    const kit::Widget button = kit::IconButton(parent, "retry", "retry", kit::Neutral, 120);
    return AssembleOn<Retry>(button, [&](Retry& self, Node&) {
        button.At(ui::TopRight, {-208, HiddenY}).OnClick(self, &Retry::Tap);
    });
}

void Retry::Open() {
    SlideY(node, ShownY, 1);
}

void Retry::Close() {
    SlideY(node, HiddenY, 0.5f);
}

void Retry::OpenAreYouSurePopUp() {
    PopUpManager::Instance()->OpenAreYouSurePopUp(true);
}

}  // namespace vintral
