#pragma once

#include <set>

#include "game/collection/models/CollectionViewModels.h"
#include "game/kit/Ui.h"

namespace vintral::CollectionSystem {

class CollectionAlbumListWidgetComponent;

/// The scrolling list of albums. It notes those whose new cards the player has had in view.
class CollectionAlbumListComponent final : public Component {
public:
    using AlbumAction = std::function<void(const std::string& albumId)>;

    static constexpr float MinVisibleFraction = 0.5f;

    /// Joins the node, and fills it.
    static Ref<CollectionAlbumListComponent> Build(Node& area);

    void Set(const std::vector<AlbumScrollModel>& models, const CollectionThemeSpritesModel& themeSprites,
             AlbumAction onAlbumClicked);
    /// Since the list was last enabled.
    const std::set<std::string>& GetSeenAlbums() const { return _seenThisSession; }
    void ResetScrollToTop();
    void SetScrollLocked(bool locked) { scrollRect->SetEnabled(!locked); }
    /// Empty while the list is hidden.
    Tween ScrollToBottom(float duration);
    Ref<ui::RectTransform> GetLastActiveWidgetRectTransform() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAlbumClicked(const std::string& albumId) { _onAlbumClicked(albumId); }
    void OnScrolled(float /*position*/) { CheckVisibility(); }
    void CheckVisibility();
    Routine CheckVisibilityNextFrame();

    std::vector<Ref<CollectionAlbumListWidgetComponent>> widgets;
    Ref<ui::ScrollView> scrollRect;
    Ref<ui::Image> scrollBackTileImage;
    Ref<ui::Image> scrollFrontTileImage;
    Ref<ui::Image> scrollLeftLineImage;
    Ref<ui::Image> scrollRightLineImage;
    AlbumAction _onAlbumClicked;
    std::set<std::string> _seenThisSession;
    RoutineHandle _initialCheckRoutine;
};

}  // namespace vintral::CollectionSystem
