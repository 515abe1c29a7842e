#include "game/races/token/VidEdudLockedUIController.h"

#include "game/foundation/slots/Orders.h"
#include "game/kit/Kit.h"
#include "game/races/token/VidEdudLook.h"

namespace vintral {

Ref<VidEdudLockedUIController> VidEdudLockedUIController::Build(Node& parent) {
    const kit::Widget face = BuildLockedColumnFace(parent, "vidEdudLockedButton", VidEdudLook().picture);
    return AssembleOn<VidEdudLockedUIController>(face, [&](VidEdudLockedUIController& self, Node&) {
        self.lockedText = face.OnClick(self, &VidEdudLockedUIController::OnSelfBtnClicked)["caption"];
    });
}

void VidEdudLockedUIController::OnCreate() {
    MainMenuOpening.Join("VidEdudLockedUIController.Open", *this, [this] { Open(); });
    MainMenuClosing.Join("VidEdudLockedUIController.Close", *this, [this] { Close(); });
}

// An unlock level of 20 gives "Vid Edud will be activated at Level 20."
std::string VidEdudLockedUIController::ToastText(int unlockLevel) const {
    return fmt::format("Vid Edud will be activated at Level {0}.", unlockLevel);
}

}  // namespace vintral
