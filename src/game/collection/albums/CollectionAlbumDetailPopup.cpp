/*
 * Shows one album's page from a view model that the collection manager supplies. The Open
 * overloads that take an id or a page number fetch a model and pass it to the third, which fills
 * the widgets and shows the popup. The model is kept, since page turning, refreshing and marking
 * as seen all work from its id or index. The popup listens to card taps and data changes only
 * while it is enabled.
 */
#include "game/collection/albums/CollectionAlbumDetailPopup.h"

#include "game/collection/CollectionManager.h"
#include "game/collection/albums/CollectionAlbumDetailCardWidget.h"
#include "game/collection/albums/CollectionCardDetailPopup.h"
#include "game/collection/views/CollectionWidgets.h"
#include "game/kit/Skin.h"

namespace vintral::CollectionSystem {

void CollectionAlbumDetailPopup::OnEnable() {
    CollectionAlbumDetailCardWidget::OnCardClicked.Subscribe(this, &CollectionAlbumDetailPopup::OnCardClicked);
    CollectionManager::OnPlayerDataChanged.Subscribe(this, &CollectionAlbumDetailPopup::OnPlayerDataChanged);
}

void CollectionAlbumDetailPopup::OnDisable() {
    CollectionAlbumDetailCardWidget::OnCardClicked.Unsubscribe(this);
    CollectionManager::OnPlayerDataChanged.Unsubscribe(this);
}

void CollectionAlbumDetailPopup::Open(const std::string& albumId) {
    Open(CollectionManager::Instance()->GetAlbumViewModel(albumId));
}

void CollectionAlbumDetailPopup::Open(int index) {
    Open(CollectionManager::Instance()->GetAlbumViewModel(index));
}

void CollectionAlbumDetailPopup::Open(const std::optional<AlbumDetailPopupModel>& model) {
    if (model) {
        RebuildView(*model);
    } else {
        Log::Error("CollectionAlbumDetailPopup Open: model == null");
    }
    // Closes a card still lifted from the page before. A refresh through OnPlayerDataChanged does
    // not come this way and leaves such a card up.
    cardDetailPopup->node.SetActive(false);
    // Without a model the popup is hidden, even if it was showing another page.
    node.SetActive(model.has_value());
}

void CollectionAlbumDetailPopup::RebuildView(const AlbumDetailPopupModel& model) {
    _model = model;
    for (int i = 0; i < Count(widgets); ++i) {
        // A slot beyond a short album would still show a card of the page before.
        widgets[i]->node.SetActive(i < Count(model.cardViewModels));
        if (i < Count(model.cardViewModels)) widgets[i]->Set(model.cardViewModels[i]);
    }
    progressObject->SetActive(!model.isCompleted());
    completedObject->SetActive(model.isCompleted());
    progressText->SetText(ProgressText(model.progress, model.maxProgress));
    progressSlider->SetValue(ProgressFraction(model.progress, model.maxProgress));

    // Dereferenced without a test, so a model must come with its album definition.
    const CollectionAlbumThemeDefinitionSO& album = *model.albumDefinition;
    kit::Recolor(ribbon, album.color);
    nameText->SetText(model.albumName).style = album.textMaterial;
    popupImage->sprite = album.albumPopupSprite;
    artworkImage->sprite = album.albumArtworkSprite;
    pageNumberText->SetText(ProgressText(model.index, model.maxIndex));
    HandleRewardObject(*rewardTarget, model.rewards);
}

void CollectionAlbumDetailPopup::OnPlayerDataChanged() {
    // The kept model is a snapshot, so a new one is fetched by id. If none comes back, the page
    // stays as it is.
    if (const auto model = CollectionManager::Instance()->GetAlbumViewModel(_model.albumId)) RebuildView(*model);
}

void CollectionAlbumDetailPopup::OnCardClicked(Ref<Node> cardObject) {
    cardDetailPopup->Open(cardObject);
}

void CollectionAlbumDetailPopup::TurnPage(int step) {
    // This must come before Open, which replaces _model; afterwards the new page would be marked
    // instead of the one being left.
    MarkSeen();
    // No wrapping is done here: from page 1, a step of -1 asks the manager for index 0.
    Open(_model.index + step);
}

void CollectionAlbumDetailPopup::CloseButtonClicked() {
    MarkSeen();
    node.SetActive(false);
}

void CollectionAlbumDetailPopup::MarkSeen() const {
    CollectionManager::Instance()->MarkAlbumAsSeen(_model.albumId);
}

}  // namespace vintral::CollectionSystem
