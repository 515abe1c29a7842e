#pragma once

#include <functional>

#include "engine/render/paint/Sprite.h"
#include "game/kit/Ui.h"

namespace engine::ui {
class Image;
}

namespace vintral {

class AvatarFrameComponent;
struct FrameAsset;

/// One avatar or frame to choose in the edit popup.
class ProfileItem final : public Component {
public:
    static constexpr float Size = 236;

    static Ref<ProfileItem> Build(Node& parent, std::string name);
    /// The mark of the chosen cell, on its top right corner.
    static Node& Tick(Node& tile);

    void SetupForAvatar(Sprite avatarSprite, int frameId, bool isSelected, Action onSelected);
    /// A locked frame tells where it is, for the hint.
    void SetupForFrame(const FrameAsset& frameAsset, bool isSelected, Action onSelected, bool isUnlocked,
                       std::function<void(float positionY)> onLockedSelected);

private:
    void OnTapped();

    Ref<Node> avatarImageObject;
    Ref<AvatarFrameComponent> avatarFrameComponent;
    Ref<Node> frameGhostImage;
    Ref<Node> tickIcon;
    Ref<Node> backGlow;
    Ref<Node> lockIcon;
    Action _onSelected;
    std::function<void(float)> _onLockedSelected;
    bool _isUnlocked = true;
};

}  // namespace vintral
