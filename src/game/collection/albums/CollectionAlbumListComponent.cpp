/*
 * Fills a fixed set of album rows from models and works out which rows with new cards have been in
 * view. Set shows as many rows as there are models and starts a check at the end of the frame;
 * each scroll movement runs the same check again. The ids found gather in a set that is emptied
 * when the list is enabled. Row taps arrive through a static event and go on to the callback given
 * to Set.
 */
#include "game/collection/albums/CollectionAlbumListComponent.h"

#include "game/collection/albums/CollectionAlbumListWidgetComponent.h"
#include "game/collection/views/CollectionWidgets.h"
#include "game/kit/Kit.h"

namespace vintral::CollectionSystem {

Ref<CollectionAlbumListComponent> CollectionAlbumListComponent::Build(Node& area) {
    // Also the most albums that can be listed, since Set adds no rows.
    constexpr int RowCount = 9;
    constexpr float RunnerWidth = 1050;
    /// The header hangs this far over the list.
    constexpr float Covered = 150;
    return AssembleOn<CollectionAlbumListComponent>(area, [](CollectionAlbumListComponent& self, Node& root) {
        // The cloth runs on under the tab bar, which slides away.
        const kit::Widget cloth = kit::Group(root, "cloth").Fill({0, 0, 0, -260});
        self.scrollBackTileImage = Stretched(cloth);
        KnitOverlay(cloth);
        self.scrollFrontTileImage = Stretched(kit::Box(cloth, {RunnerWidth, 1800}));
        // The lines are centred on the runner's edges, at -525 and 525.
        self.scrollLeftLineImage = Stretched(kit::Box(cloth, {24, 1800}).At(-RunnerWidth / 2, 0));
        self.scrollRightLineImage = Stretched(kit::Box(cloth, {24, 1800}).At(RunnerWidth / 2, 0));

        const kit::Widget list = kit::ScrollColumn(root, {0, Covered, 0, 0}, 48).Padding({0, 96, 0, 110});
        self.scrollRect = list;
        for (int row = 1; row <= RowCount; ++row) {
            self.widgets.push_back(CollectionAlbumListWidgetComponent::Build(list, fmt::format("album{}", row)));
        }
    });
}

void CollectionAlbumListComponent::OnEnable() {
    _seenThisSession.clear();
    CollectionAlbumListWidgetComponent::OnAlbumClicked.Subscribe(this, &CollectionAlbumListComponent::OnAlbumClicked);
    scrollRect->onMoved.Subscribe(this, &CollectionAlbumListComponent::OnScrolled);
}

void CollectionAlbumListComponent::OnDisable() {
    CollectionAlbumListWidgetComponent::OnAlbumClicked.Unsubscribe(this);
    // The test avoids reaching through a reference that is empty by the time the list is disabled.
    if (scrollRect) scrollRect->onMoved.Unsubscribe(this);
}

void CollectionAlbumListComponent::Set(const std::vector<AlbumScrollModel>& models,
                                       const CollectionThemeSpritesModel& themeSprites, AlbumAction onAlbumClicked) {
    // Called without a test on a row tap, so Set must come before the first tap and with a
    // callback that is not empty.
    _onAlbumClicked = std::move(onAlbumClicked);
    scrollBackTileImage->sprite = themeSprites.scrollBackTileSprite;
    scrollFrontTileImage->sprite = themeSprites.scrollFrontTileSprite;
    scrollLeftLineImage->sprite = scrollRightLineImage->sprite = themeSprites.scrollLineSprite;
    for (int i = 0; i < Count(widgets); ++i) {
        widgets[i]->node.SetActive(i < Count(models));
        if (i < Count(models)) widgets[i]->Set(models[i], themeSprites.albumWidgetProgressBarSprite);
    }
    // Stops a check still waiting from an earlier Set, so that two calls in one frame leave one
    // check.
    _initialCheckRoutine.Stop();
    _initialCheckRoutine = StartRoutine(CheckVisibilityNextFrame());
}

Routine CollectionAlbumListComponent::CheckVisibilityNextFrame() {
    // Leaves the rest of the frame for rows to be shown and placed before they are measured.
    co_await EndOfFrame();
    CheckVisibility();
}

void CollectionAlbumListComponent::CheckVisibility() {
    // Rows that have just been shown still lie on one another in the middle of the view.
    if (scrollRect->content->node.Get<ui::LayoutGroup>()->IsStale()) ui::RebuildLayout(scrollRect->content);
    const Rect viewport = ui::RectOf(scrollRect).WorldBounds();
    for (const auto& widget : widgets) {
        // Hidden rows and rows without new cards cannot count as seen.
        if (!widget->node.IsActive() || !widget->HasNotification()) continue;
        const Rect row = ui::RectOf(widget).WorldBounds();
        // The overlap of the two vertical spans. With a viewport from 0 to 1000 and a row from 900
        // to 1140, it is 100, short of the 120 that half the row needs. A row wholly outside gives
        // a negative number.
        const float visible = std::min(viewport.max.y, row.max.y) - std::max(viewport.min.y, row.min.y);
        if (visible >= row.Size().y * MinVisibleFraction) _seenThisSession.insert(widget->AlbumId());
    }
}

void CollectionAlbumListComponent::ResetScrollToTop() {
    if (!IsActiveAndEnabled()) return;
    scrollRect->StopMovement();
    // Position 1 is the top and 0 the bottom, as ScrollToBottom uses it.
    scrollRect->SetPosition(1);
}

Tween CollectionAlbumListComponent::ScrollToBottom(float duration) {
    if (!IsActiveAndEnabled()) return {};
    // Ends any movement left from a swipe, which would otherwise work against the tween.
    scrollRect->StopMovement();
    return tween::Scroll(scrollRect, 0, duration).Eased(Ease::InOutCubic);
}

Ref<ui::RectTransform> CollectionAlbumListComponent::GetLastActiveWidgetRectTransform() const {
    // Searches from the end, since the rows in use come first and the spare ones after them are
    // inactive. With no active row the result is null.
    const auto last = std::find_if(widgets.rbegin(), widgets.rend(), [](auto& row) { return row->node.IsActive(); });
    return last == widgets.rend() ? nullptr : (*last)->GetTutorialTarget();
}

}  // namespace vintral::CollectionSystem
