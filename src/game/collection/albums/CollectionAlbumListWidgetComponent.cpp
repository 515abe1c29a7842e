/*
 * Builds one row of the album list and fills it from a model. The progress bar and the completed
 * tag take the same place, and Set shows one of them. Set also stores the album's id and whether
 * it has new cards, which the list reads when it checks what is in view. Taps on the row and on
 * its icon end in the same handler, which raises a static event with the id.
 */
#include "game/collection/albums/CollectionAlbumListWidgetComponent.h"

#include "game/collection/views/CardArt.h"
#include "game/collection/views/CollectionWidgets.h"
#include "game/kit/Kit.h"

namespace vintral::CollectionSystem {

Ref<CollectionAlbumListWidgetComponent> CollectionAlbumListWidgetComponent::Build(Node& parent, std::string name) {
    using Self = CollectionAlbumListWidgetComponent;
    const kit::Widget row = kit::Tile(parent, {950, 240}).AsButton(std::move(name));
    return AssembleOn<Self>(row, [&](Self& self, Node&) {
        row.OnClick(self, &Self::OnClicked)->Get<ui::Button>()->pressedScale = 0.97f;
        const kit::Widget cover = kit::Felt(row, {230, 230}).At(ui::Left, {128, 22}).Rounded(48).Turned(4);
        self.albumCover = cover;
        // A button of its own, since it is all of the row that the tutorial mask leaves in reach.
        self.albumIcon =
            CardArt::Shaded(kit::Icon(cover, {}, 164)).AsButton("albumIcon").OnClick(self, &Self::OnClicked);
        kit::Badge(cover, {}).Into(self.notificationObject, self.notificationText);
        self.nameText = kit::Title(row, {}, 66).Size({450, 90}).At(30, 52);
        // Keeps a long album name on one line, clear of the progress bar below it.
        self.nameText->SetWrap(false);

        const kit::Widget trough = Stretched(kit::Box(row, {420, 60}).At(30, -52));
        trough.Into(self.progressBarRoot, self.progressBarImage);
        const kit::Widget bar = kit::ProgressBar(trough, {420, 60}).Into(self.progressFillImage, self.progressText);
        // Turns off the bar's own shape, so that the trough's image, which Set takes from the
        // theme, serves as its background.
        bar->Get<ui::Shape>()->SetEnabled(false);
        // Has the trough's position, so the two must not be shown together.
        self.tickObject = kit::Tag(row, "Completed", kit::Go, {400, 76}).At(30, -52);
        self.rewardTarget = kit::Box(row, {164, 164}, "rewardTarget").At(ui::Right, {-112, 0});
    });
}

void CollectionAlbumListWidgetComponent::Set(const AlbumScrollModel& model, Sprite progressBarSprite) {
    _albumId = model.albumId;
    _hasNotification = model.hasNotification();
    // The album definition is read without a test here and below, so the model must carry one.
    albumIcon->sprite = model.albumDefinition->albumSprite;
    kit::Recolor(albumCover, model.albumDefinition->color);
    notificationObject->SetActive(_hasNotification);
    notificationText->SetNumber(model.notificationCount);
    nameText->SetText(model.albumName).style = model.albumDefinition->textMaterial;

    progressBarImage->sprite = progressBarSprite;
    progressBarRoot->SetActive(!model.isCompleted());
    tickObject->SetActive(model.isCompleted());
    progressText->SetText(ProgressText(model.progress, model.maxProgress));
    progressFillImage->SetValue(ProgressFraction(model.progress, model.maxProgress));
    HandleRewardObject(*rewardTarget, model.rewards);
}

void CollectionAlbumListWidgetComponent::OnClicked() {
    // Hides the badge at once, without waiting for new data. _hasNotification stays as it was, so
    // the list can still count this row as seen until the next Set.
    notificationObject->SetActive(false);
    OnAlbumClicked.Raise(_albumId);
}

}  // namespace vintral::CollectionSystem
