/*
 * Fills one popup layout with news of a season; the derived classes differ only in the sentence
 * they pass in. BuildContent has to run before Show, which writes into the nodes it creates.
 */
#include "game/collection/popups/CollectionSeasonPopups.h"

#include "game/kit/Kit.h"

namespace vintral::CollectionSystem {

void CollectionSeasonPopup::BuildContent() {
    const kit::Popup popup(node, {}, {.exitName = {}});
    titleText = popup.Title();
    backgroundImage = kit::Icon(popup, "cards", 0).Size({kit::PopupInnerWidth, 520});
    descriptionText = kit::Label(kit::Well(popup, {kit::PopupInnerWidth, 270}, kit::Table));
    kit::Button(popup, "continueButton", "Continue").OnClick(*this, &CollectionSeasonPopup::OnContinueButtonClicked);
    Wire(popup);
}

void CollectionSeasonPopup::Show(const std::string& collectionName, Sprite backgroundSprite,
                                 std::optional<TextStyle> textMaterial, Action onClosed) {
    _onClosed = std::move(onClosed);
    titleText->SetText(collectionName);
    // _news brings its own leading space: "Ocean" becomes "Ocean has ended! ..." in the ended
    // popup.
    descriptionText->SetText(collectionName + _news);
    if (textMaterial) titleText->style = descriptionText->style = *textMaterial;
    if (backgroundSprite) backgroundImage->sprite = backgroundSprite;
    if (!IsOpen()) Open();
}

void CollectionSeasonPopup::OnContinueButtonClicked() {
    Close();
    // Taken out after Close and before the call, so the callback may Show this popup again without
    // losing the new action.
    if (const Action onClosed = std::exchange(_onClosed, {})) onClosed();
}

}  // namespace vintral::CollectionSystem
