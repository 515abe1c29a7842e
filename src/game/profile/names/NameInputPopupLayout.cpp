/*
 * Lays out the name popup and stores the widgets that the popup's logic works on: title, field,
 * error line, save button and spinner. The field's text and length limit are left to
 * NameInputPopup::Prepare, which sets them at each opening.
 */
#include "engine/ui/TextField.h"
#include "game/kit/Kit.h"
#include "game/profile/ProfileLoading.h"
#include "game/profile/names/NameInputPopup.h"

namespace vintral {

Ref<NameInputPopup> NameInputPopup::Build(Node& parent) {
    return Assemble<NameInputPopup>(parent, "NameInputPopup", [](NameInputPopup& self, Node& root) {
        const kit::Popup popup(root, "Your Name", {.ribbon = kit::Neutral});
        self.Wire(popup);
        self.titleText = popup.Title();
        popup.Exit().OnClick(self, &NameInputPopup::Close);

        const kit::Widget well = kit::Well(popup, {kit::PopupInnerWidth, 260});
        kit::Icon(well, "🧶", 150).At(ui::Left, {120, 0});
        kit::Label(well, "Pick the name that other players will see.").Size({560, 200}).At(90, 0);
        self.inputField = kit::TextField(popup, "nameField", {kit::PopupInnerWidth, 150}, "Your name");
        // Hidden from the start, and Prepare hides it again at each opening.
        self.errorText = kit::Label(popup, {}, kit::CaptionSize).Colored(kit::Danger).Hidden();
        // Turns grey whenever the popup makes it non-interactable, as when the name is unchanged.
        self.saveButton = kit::Button(popup, "saveButton", "Save").GreyWhenLocked();
        self.loadingIndicator = ProfileLoading::Build(popup);
    });
}

}  // namespace vintral
