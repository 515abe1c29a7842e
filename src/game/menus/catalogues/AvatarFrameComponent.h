#pragma once

#include "engine/render/paint/Sprite.h"
#include "game/Game.h"
#include "game/collection/themes/CollectionBadgeRegistrySO.h"

namespace engine::ui {
class Graphic;
class Image;
class Shine;
}  // namespace engine::ui

namespace vintral {

struct FrameAsset;

/// A player's picture: an avatar in a frame, perhaps with a badge. What the catalogues lack shows as avatar 0, frame 0
/// and no badge.
class AvatarFrameComponent final : public Component {
public:
    /// A square, which stays empty until it is given an avatar and a frame.
    static Ref<AvatarFrameComponent> Build(Node& parent, float size);

    void SetAvatar(Sprite sprite);
    void SetAvatar(int avatarId);
    void SetDefaultAvatar();
    void SetFrame(const FrameAsset* frameAsset);
    void SetFrame(int frameId);
    void SetDefaultFrame();
    void SetBadge(std::string_view id);
    void SetBadge(Sprite sprite);
    void SetBadge(const CollectionSystem::CollectionBadgeRegistrySO::BadgeEntry* badgeEntry);
    /// Frames that are larger than the avatar keep their proportion to it at any size.
    void ResizeFrameImage();

    Ref<ui::Image> avatarImage;
    Ref<ui::Image> frameImage;
    Ref<ui::Image> badgeImage;

private:
    Ref<ui::Graphic> frameBackgroundImage;
    Ref<ui::Shine> uiShiny;
    /// The width at which a frame shows at the size of its file.
    float refSize = 220;
};

}  // namespace vintral
