#include "game/races/rope/KnittingRaceLockedUIController.h"

#include "game/foundation/slots/Orders.h"
#include "game/kit/Kit.h"
#include "game/races/rope/KnittingRaceLook.h"

namespace vintral {

Ref<KnittingRaceLockedUIController> KnittingRaceLockedUIController::Build(Node& parent) {
    const kit::Widget face = BuildLockedColumnFace(parent, "knittingRaceLockedButton", KnittingRaceLook().picture);
    return AssembleOn<KnittingRaceLockedUIController>(face, [&](KnittingRaceLockedUIController& self, Node&) {
        // One expression does two jobs: it wires the tap to this controller, then picks the
        // "caption" part to keep as the locked text.
        self.lockedText = face.OnClick(self, &KnittingRaceLockedUIController::OnSelfBtnClicked)["caption"];
    });
}

void KnittingRaceLockedUIController::OnCreate() {
    MainMenuOpening.Join("KnittingRaceLockedUIController.Open", *this, [this] { Open(); });
    MainMenuClosing.Join("KnittingRaceLockedUIController.Close", *this, [this] { Close(); });
}

std::string KnittingRaceLockedUIController::ToastText(int unlockLevel) const {
    return fmt::format("Rope Race will be activated at Level {0}.", unlockLevel);
}

}  // namespace vintral
