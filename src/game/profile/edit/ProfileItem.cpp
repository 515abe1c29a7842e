/*
 * Builds one grid cell that serves for both avatars and frames, with all its marks made once and
 * hidden. A Setup method then switches on the marks its kind needs and stores the callbacks, and
 * OnTapped picks between them by _isUnlocked.
 */
#include "game/profile/edit/ProfileItem.h"

#include "game/kit/Kit.h"
#include "game/menus/catalogues/AvatarFrameComponent.h"
#include "game/menus/catalogues/FramesConfig.h"

namespace vintral {

Node& ProfileItem::Tick(Node& tile) {
    // Over the corner, but no further out than the grid's gap between cells, so that the grid's edge cuts none of it.
    const kit::Widget tick = kit::Disc(tile, 76, kit::Go).Named("tick").At(ui::TopRight, {-30, -30});
    kit::Icon(tick, "check", 52);
    return tick.Hidden();
}

Ref<ProfileItem> ProfileItem::Build(Node& parent, std::string name) {
    const kit::Widget tile = kit::Tile(parent, Vec2(Size)).AsButton(std::move(name));
    return AssembleOn<ProfileItem>(tile, [&](ProfileItem& self, Node& root) {
        kit::Widget(root).OnClick(self, &ProfileItem::OnTapped);
        self.backGlow = kit::Halo(root, Size * 1.1f).Hidden();
        self.avatarFrameComponent = AvatarFrameComponent::Build(root, Size * 0.82f);
        self.frameGhostImage = kit::Icon(root, "👤", Size * 0.42f).Alpha(0.3f).Hidden();
        // Points at the picture inside the avatar component, so that a frame cell can hide the
        // avatar and keep the frame around it.
        self.avatarImageObject = &self.avatarFrameComponent->avatarImage->node;
        self.tickIcon = Tick(root);
        self.lockIcon = kit::Icon(root, "lock", 96).At(ui::BottomRight, {-18, 18}).Hidden();
    });
}

// Sets every mark and both callbacks, so nothing from an earlier setup remains. Avatars have no
// locked state here: _isUnlocked is true and the locked callback is emptied.
void ProfileItem::SetupForAvatar(Sprite avatarSprite, int frameId, bool isSelected, Action onSelected) {
    avatarFrameComponent->SetFrame(frameId);
    avatarFrameComponent->SetAvatar(avatarSprite);
    tickIcon->SetActive(isSelected);
    backGlow->SetActive(isSelected);
    avatarImageObject->SetActive(true);
    frameGhostImage->SetActive(false);
    lockIcon->SetActive(false);
    _isUnlocked = true;
    _onSelected = std::move(onSelected);
    _onLockedSelected = {};
}

// The avatar picture gives way to a faint ghost when the frame is unlocked, or to the lock when it
// is not. A chosen frame gets the tick but no glow.
void ProfileItem::SetupForFrame(const FrameAsset& frameAsset, bool isSelected, Action onSelected, bool isUnlocked,
                                std::function<void(float)> onLockedSelected) {
    avatarFrameComponent->SetFrame(&frameAsset);
    tickIcon->SetActive(isSelected);
    avatarImageObject->SetActive(false);
    backGlow->SetActive(false);
    frameGhostImage->SetActive(isUnlocked);
    lockIcon->SetActive(!isUnlocked);
    _isUnlocked = isUnlocked;
    _onSelected = std::move(onSelected);
    _onLockedSelected = std::move(onLockedSelected);
}

void ProfileItem::OnTapped() {
    if (_isUnlocked) {
        if (_onSelected) _onSelected();
    } else if (_onLockedSelected) {
        // Passes the world height, which InfoBalloonComponent::Open expects as its positionY.
        _onLockedSelected(node.Position().y);
    }
}

}  // namespace vintral
