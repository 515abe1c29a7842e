#pragma once

#include "game/collection/CollectionManager.h"
#include "game/kit/Ui.h"

namespace vintral {
class ButtonQuestTutorialMask;
}

namespace vintral::CollectionSystem {

class BadgeRewardDetailView;
class CollectionAlbumDetailPopup;
class CollectionAlbumListComponent;
class CollectionHeaderComponent;
class CollectionInfoPanel;
class CollectionStarsButtonComponent;

/// The page behind the collections tab: the season's header and albums, or the reason why there are none.
class CollectionsPanel final : public Component {
public:
    static Ref<CollectionsPanel> Build(Node& parent);

    Event<> OnClosed;

    void Open();
    void Close();
    /// False, with `onHide` dropped, while there is no collection to explain.
    bool OpenInfoPanel(Action onHide);

    /// Scrolls to the last album first. Opening an album hides the mask.
    void ShowLastAlbumTutorialMask();
    void HideAlbumTutorialMask();
    Ref<ButtonQuestTutorialMask> ActiveAlbumTutorialMask() const { return _activeAlbumTutorialMask; }

    float albumTutorialScrollDuration = 2;

private:
    void OnDisable() override { Unsubscribe(); }
    void Unsubscribe();
    void RebuildView();
    void ShowLocked(CollectionLockedReason reason);
    std::string BuildLockedText(CollectionLockedReason reason) const;
    void OnInfoClicked() { OpenInfoPanel({}); }
    void OnTimerEnd();
    void OnAlbumClicked(const std::string& albumId);
    void OnBadgeRewardClicked(const std::string& badgeId);
    Routine PointAtLastAlbum();

    Ref<ui::CanvasGroup> canvasGroup;
    Ref<Node> lockedObject;
    Ref<ui::Text> lockedText;
    Ref<ui::Image> lockedBadge;
    Ref<Node> mainObject;
    Ref<ui::Image> collectionArtworkImage;
    /// Behind the artwork, running on through a wide window's margins.
    Ref<ui::Image> collectionArtworkMarginImage;
    Ref<CollectionInfoPanel> collectionInfoPanel;
    Ref<CollectionStarsButtonComponent> starsButtonComponent;
    Ref<CollectionHeaderComponent> headerComponent;
    Ref<CollectionAlbumListComponent> albumListComponent;
    Ref<CollectionAlbumDetailPopup> collectionAlbumDetailPopup;
    Ref<BadgeRewardDetailView> badgeRewardDetailView;
    Ref<Node> albumTutorialMaskParent;
    Ref<Node> albumTutorialBlocker;

    std::optional<CollectionViewModel> _model;
    Ref<CollectionManager> _manager;
    Ref<ButtonQuestTutorialMask> _activeAlbumTutorialMask;
    RoutineHandle _albumTutorial;
};

}  // namespace vintral::CollectionSystem
