/*
 * Runs the collections page while it is open. RebuildView asks the builder for a fresh model from
 * the manager and spreads it over the header, stars button and album list, or shows the locked
 * view when there is no model. Opening, a change of player data and the end of the season's timer
 * lead there. The album tutorial runs beside this as a routine, and closing, opening an album or
 * the season's end cuts it short.
 */
#include "game/collection/panel/CollectionsPanel.h"

#include "game/collection/albums/CollectionAlbumDetailPopup.h"
#include "game/collection/albums/CollectionAlbumListComponent.h"
#include "game/collection/chests/CollectionStarsButtonComponent.h"
#include "game/collection/models/CollectionViewModelBuilder.h"
#include "game/collection/panel/CollectionHeaderComponent.h"
#include "game/collection/panel/CollectionInfoPanel.h"
#include "game/collection/popups/BadgeRewardDetailView.h"
#include "game/collection/views/PrizeSlotViews.h"
#include "game/kit/Widget.h"
#include "game/menus/tutorial/ButtonQuestTutorialMask.h"

namespace vintral::CollectionSystem {
namespace {

/// What the locked view's cards wear: a lock, the world for a missing connection, or an arrow for an update.
std::string LockedBadge(CollectionLockedReason reason) {
    // LevelLocked and Disabled have no case of their own and get the lock.
    switch (reason) {
        case CollectionLockedReason::ServerTimeUnavailable: return "🌐";
        case CollectionLockedReason::ThemeMissing: return "arrow_up";
        default: return "lock";
    }
}

}  // namespace

void CollectionsPanel::Open() {
    _manager = CollectionManager::Instance();
    // Comes before RebuildView, so that the model is not built from a season that has run out.
    if (_manager) _manager->RefreshActiveSeasonIfStale();
    node.SetActive(true);
    canvasGroup->alpha = 1;
    albumListComponent->ResetScrollToTop();
    RebuildView();

    // Open may run twice without a Close between, and each handler must be subscribed once.
    Unsubscribe();
    CollectionManager::OnPlayerDataChanged.Subscribe(this, &CollectionsPanel::RebuildView);
    BadgeRewardView::OnBadgeRewardClicked.Subscribe(this, &CollectionsPanel::OnBadgeRewardClicked);
}

void CollectionsPanel::Close() {
    // Done first, so that a data change raised during the closing does not rebuild a page that is
    // going away.
    Unsubscribe();
    const std::set<std::string> seen = albumListComponent->GetSeenAlbums();
    if (_manager && !seen.empty()) _manager->MarkAlbumsAsSeen(seen);
    collectionAlbumDetailPopup->node.SetActive(false);
    badgeRewardDetailView->Close();
    starsButtonComponent->ForceClosePopup();
    HideAlbumTutorialMask();
    node.SetActive(false);
    canvasGroup->alpha = 0;
    OnClosed.Raise();
}

void CollectionsPanel::Unsubscribe() {
    CollectionManager::OnPlayerDataChanged.Unsubscribe(this);
    BadgeRewardView::OnBadgeRewardClicked.Unsubscribe(this);
    // Drops the retry that OnTimerEnd may have waiting. OnDisable comes through here too, so the
    // retry does not outlive the page's active time.
    CancelCalls();
}

void CollectionsPanel::RebuildView() {
    // It would give away the cards that are still in the pack. The end of the opening rebuilds it.
    if (CollectionManager::IsPackOpeningInProgress()) return;
    _model = CollectionViewModelBuilder::BuildCollectionViewModel(_manager);
    // The empty _model stays behind, and OpenInfoPanel refuses because of it. A null manager
    // counts as Disabled, which reads "Coming Soon!".
    if (!_model) return ShowLocked(_manager ? _manager->GetLockedReason() : CollectionLockedReason::Disabled);

    mainObject->SetActive(true);
    lockedObject->SetActive(false);
    const CollectionThemeSpritesModel& sprites = _model->themeSprites;
    collectionArtworkImage->sprite = sprites.collectionArtworkSprite;
    // A theme without a picture for the margins has its landscape mirrored there.
    collectionArtworkMarginImage->sprite =
        sprites.collectionArtworkMarginSprite ? sprites.collectionArtworkMarginSprite : sprites.collectionArtworkSprite;
    starsButtonComponent->Set(_model->starsPopupModel);
    headerComponent->Set(*_model, [this] { OnTimerEnd(); });
    albumListComponent->Set(_model->albumScrollModels, _model->themeSprites,
                            [this](const std::string& albumId) { OnAlbumClicked(albumId); });
}

void CollectionsPanel::ShowLocked(CollectionLockedReason reason) {
    mainObject->SetActive(false);
    lockedObject->SetActive(true);
    lockedText->SetText(BuildLockedText(reason));
    if (lockedBadge) lockedBadge->sprite = kit::Picture(LockedBadge(reason)).sprite;
}

std::string CollectionsPanel::BuildLockedText(CollectionLockedReason reason) const {
    switch (reason) {
        case CollectionLockedReason::LevelLocked:
            // _manager is not null here: without one, RebuildView passes Disabled and not
            // LevelLocked.
            return fmt::format("Reach Level {0} to unlock!", _manager->UnlockLevel());
        case CollectionLockedReason::ServerTimeUnavailable: return "Check your internet connection!";
        case CollectionLockedReason::ThemeMissing: return "Update game to start new season!";
        default: return "Coming Soon!";
    }
}

void CollectionsPanel::OnTimerEnd() {
    // The header counts whole seconds, and so gets to zero a moment before the season does.
    const float early = static_cast<float>((_manager->ActiveSeasonEndUtc() - _manager->GetCurrentUtc()).TotalSeconds());
    // With 0.4 seconds left, this returns in a second, finds about -0.6 and goes on to the
    // refresh, which would otherwise come before the season's end. A difference of zero or less,
    // or of more than a second, goes on at once.
    if (early > 0 && early <= 1) return CallAfter(1, &CollectionsPanel::OnTimerEnd);

    HideAlbumTutorialMask();
    _manager->RefreshActiveSeasonIfStale();
    albumListComponent->ResetScrollToTop();
    RebuildView();
}

bool CollectionsPanel::OpenInfoPanel(Action onHide) {
    if (_model) collectionInfoPanel->Open(_model->tamselRowModel, std::move(onHide));
    return _model.has_value();
}

void CollectionsPanel::OnAlbumClicked(const std::string& albumId) {
    HideAlbumTutorialMask();
    collectionAlbumDetailPopup->Open(albumId);
}

void CollectionsPanel::OnBadgeRewardClicked(const std::string& badgeId) {
    const auto model = CollectionViewModelBuilder::BuildBadgeRewardDetailViewModel(_manager, badgeId);
    if (model) badgeRewardDetailView->Open(*model);
}

void CollectionsPanel::ShowLastAlbumTutorialMask() {
    // Does nothing if the mask is up, the routine is on its way to it, or the page is inactive.
    if (_activeAlbumTutorialMask || _albumTutorial || !IsActiveAndEnabled()) return;
    _albumTutorial = StartRoutine(PointAtLastAlbum());
}

Routine CollectionsPanel::PointAtLastAlbum() {
    // The mask lets taps through to one album alone. Covering that, or dragging it away, would leave nothing to tap.
    albumTutorialBlocker->SetActive(true);
    const Tween scroll = albumListComponent->ScrollToBottom(albumTutorialScrollDuration);
    co_await scroll;
    co_await EndOfFrame();
    // Lifted before the target is checked, so that an empty list does not leave the page blocked.
    albumTutorialBlocker->SetActive(false);
    const Ref<ui::RectTransform> target = albumListComponent->GetLastActiveWidgetRectTransform();
    if (!target) co_return;
    // Stays locked until HideAlbumTutorialMask unlocks it.
    albumListComponent->SetScrollLocked(true);
    _activeAlbumTutorialMask = ButtonQuestTutorialMask::Build(*albumTutorialMaskParent);
    _activeAlbumTutorialMask->Initialize(target, true);
}

void CollectionsPanel::HideAlbumTutorialMask() {
    // The routine may still be scrolling, with the blocker on and no mask yet. Stopping it first
    // keeps it from building a mask later, and the next lines clear what it had set. With no
    // tutorial running they change nothing that matters, so callers need not check.
    _albumTutorial.Stop();
    albumTutorialBlocker->SetActive(false);
    albumListComponent->SetScrollLocked(false);
    if (const auto mask = std::exchange(_activeAlbumTutorialMask, {})) mask->HideAndDestroy();
}

}  // namespace vintral::CollectionSystem
