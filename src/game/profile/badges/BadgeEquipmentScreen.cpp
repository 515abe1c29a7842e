/*
 * Shows one badge from the model given to Open and turns taps on its single button into equip
 * changes. It saves nothing itself: each accepted tap flips the shown state and reports it through
 * the model's callback, while a locked badge answers with a toast. The choice made since opening
 * lies over the model's own flag until the next Open.
 */
#include "game/profile/badges/BadgeEquipmentScreen.h"

#include "engine/ui/Image.h"
#include "game/collection/CollectionManager.h"
#include "game/foundation/helpers/UIToast.h"
#include "game/kit/Kit.h"
#include "game/menus/catalogues/Badge3DPreview.h"

namespace vintral {

namespace {

/// The three looks of the button, in place of its pictures.
constexpr Color EquipColor = kit::Go;
constexpr Color UnequipColor = kit::Orange;
constexpr Color LockedColor = kit::Disabled;

UIToast::Config ToastConfig() {
    return {.StartOffset = {0, 0},
            .Rise = 140,
            .FadeIn = 0.2f,
            .RiseDuration = 1,
            .FadeOut = 0.4f,
            .FontSize = 44,
            .TextColor = colors::White};
}

}  // namespace

void BadgeEquipmentScreen::Open(Model model) {
    _model = std::move(model);
    headerImage->sprite = _model.headerSprite;
    SetEquipButton(_model.isSelected, _model.isUnlocked);
    // Forgets the choice made for the badge shown before, or the first tap on this one would flip
    // that badge's state instead of its own.
    _status.reset();
    node.SetActive(true);
    node.SetAsLastSibling();
    preview->Show(_model.previewPrefab);
}

void BadgeEquipmentScreen::SetEquipButton(bool isSelected, bool isUnlocked) {
    equipButtonText->SetText(isSelected ? "Unequip" : "Equip");
    kit::Recolor(equipButton->node, isSelected ? UnequipColor : isUnlocked ? EquipColor : LockedColor);
    equipButtonLock->SetActive(!isSelected && !isUnlocked);
}

void BadgeEquipmentScreen::EquipBtnClicked() {
    if (!_model.isUnlocked) return ShowLockedToast();
    // The latest choice counts, and the model's flag only until there is one. Opened with a worn
    // badge, the first tap gives false and the caption "Equip"; the second reads that false and
    // gives true.
    const bool newState = !_status.value_or(_model.isSelected);
    SetEquipButton(newState, _model.isUnlocked);
    _status = newState;
    if (_model.onStatusChanged) _model.onStatusChanged(newState);
}

void BadgeEquipmentScreen::ShowLockedToast() {
    const auto collection = CollectionSystem::CollectionManager::Instance();
    // The name stays empty both without a manager and when the manager gives none, and the toast
    // then falls back to its general wording.
    const std::string name = collection ? collection->GetCollectionNameForBadge(_model.badgeId) : std::string();
    UIToast::ShowIfIdle(&node,
                        name.empty() ? "Complete the collection to unlock this badge!"
                                     : "Complete the " + name + " to unlock this badge!",
                        ToastConfig());
}

void BadgeEquipmentScreen::CloseBtnClicked() {
    node.SetActive(false);
    // The model and the last choice stay held after closing; Open replaces both.
    preview->Hide();
}

Ref<BadgeEquipmentScreen> BadgeEquipmentScreen::Build(Node& parent) {
    return Assemble<BadgeEquipmentScreen>(parent, "BadgeEquipmentScreen", [](BadgeEquipmentScreen& self, Node& root) {
        kit::Widget(root).Fill();
        kit::Dim(root);
        const kit::Dialog dialog(root, "Badge", {.ribbon = kit::Reward, .exitName = "badgeCloseButton"});
        self.closeButton = dialog.Exit().OnClick(self, &BadgeEquipmentScreen::CloseBtnClicked);
        const kit::Widget header = kit::Well(dialog, {kit::PopupInnerWidth, 560}, kit::Table).Clipped();
        kit::Rays(header, 900, colors::White);
        self.headerImage = kit::Icon(header, {}, 0).Size({kit::PopupInnerWidth, 520});
        self.preview = Badge3DPreview::Build(header);
        self.preview->floatAmplitude = 12;
        const kit::Widget button =
            kit::Button(dialog, "equipButton", "Equip").OnClick(self, &BadgeEquipmentScreen::EquipBtnClicked);
        self.equipButton = button;
        self.equipButtonText = button["caption"];
        self.equipButtonLock = kit::Icon(button, "lock", 90).At(ui::Left, {70, 0});
        root.SetActive(false);
    });
}

}  // namespace vintral
