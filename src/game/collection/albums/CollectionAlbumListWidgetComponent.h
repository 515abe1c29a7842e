#pragma once

#include "game/collection/models/CollectionViewModels.h"
#include "game/kit/Ui.h"

namespace vintral::CollectionSystem {

/// One album of the list: its picture, name, progress and prize.
class CollectionAlbumListWidgetComponent final : public Component {
public:
    /// With the album's id.
    static inline Event<std::string> OnAlbumClicked;

    /// `name` is that of its button.
    static Ref<CollectionAlbumListWidgetComponent> Build(Node& parent, std::string name);

    void Set(const AlbumScrollModel& model, Sprite progressBarSprite);
    const std::string& AlbumId() const { return _albumId; }
    bool HasNotification() const { return _hasNotification; }
    Ref<ui::RectTransform> GetTutorialTarget() const { return ui::RectOf(albumIcon); }

private:
    void OnClicked();

    Ref<Node> notificationObject;
    Ref<ui::Text> notificationText;
    Ref<ui::Text> nameText;
    Ref<ui::Image> albumIcon;
    Ref<Node> albumCover;
    Ref<Node> progressBarRoot;
    Ref<ui::Image> progressBarImage;
    Ref<ui::Slider> progressFillImage;
    Ref<ui::Text> progressText;
    Ref<Node> tickObject;
    Ref<Node> rewardTarget;
    std::string _albumId;
    bool _hasNotification = false;
};

}  // namespace vintral::CollectionSystem
