/*
 * Puts the shared row of options into a popup frame; opening and closing come from the base class,
 * to which the exit button is connected directly.
 */
#include "game/popups/general/SettingsPopUp.h"

#include "game/kit/Kit.h"
#include "game/menus/widgets/SettingsIconBtn.h"

namespace vintral {

Ref<SettingsPopUp> SettingsPopUp::Build(Node& parent) {
    return Assemble<SettingsPopUp>(parent, "SettingsPopUp", [](SettingsPopUp& self, Node& root) {
        const kit::Popup popup(root, "Settings");
        popup.Exit().OnClick(self, &SettingsPopUp::Close);
        SettingsIconBtn::BuildRow(popup);
        self.Wire(popup);
    });
}

}  // namespace vintral
