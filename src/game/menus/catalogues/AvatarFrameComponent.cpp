/*
 * Shows a player's picture as layers: a background, the avatar, the frame and a badge. Each setter
 * comes in forms that take an id or the asset itself; the id forms look the asset up in a
 * catalogue and pass it on, so the fallbacks live in the asset forms alone. A change of the box's
 * size or of the frame leads to ResizeFrameImage.
 */
#include "game/menus/catalogues/AvatarFrameComponent.h"

#include "engine/ui/Effects.h"
#include "game/kit/Kit.h"
#include "game/menus/catalogues/AvatarManager.h"
#include "game/menus/catalogues/BadgeManager.h"
#include "game/menus/catalogues/FrameManager.h"

namespace vintral {
namespace {

// A catalogue that does not exist gives the same empty result as an unknown id, so the callers
// have one case to handle.
Sprite AvatarOf(int id) {
    const auto avatars = AvatarManager::Instance();
    return avatars ? avatars->GetAvatarSprite(id) : Sprite();
}

const FrameAsset* FrameOf(int id) {
    const auto frames = FrameManager::Instance();
    return frames ? frames->GetFrameAsset(id) : nullptr;
}

}  // namespace

Ref<AvatarFrameComponent> AvatarFrameComponent::Build(Node& parent, float size) {
    const kit::Widget box = kit::Box(parent, Vec2(size), "avatar");
    return AssembleOn<AvatarFrameComponent>(box, [&](AvatarFrameComponent& self, Node&) {
        self.frameBackgroundImage = kit::Plate(box, {}, colors::Clear, size * 0.22f).Fill(size * 0.05f);
        self.avatarImage = kit::Icon(box, {}, 0).Fill(size * 0.17f);
        kit::Icon(box, {}, size).Shining().Into(self.frameImage, self.uiShiny);
        // The parts scale with the box: at a size of 140 the badge is 67.2 wide and sits 8.4 in
        // from the corner. It is hidden until SetBadge gets a sprite.
        self.badgeImage = kit::Icon(box, {}, size * 0.48f).At(ui::BottomRight, {-size * 0.06f, size * 0.06f}).Hidden();
        ui::RectOf(box).onSizeChanged.Subscribe(&self, &AvatarFrameComponent::ResizeFrameImage);
    });
}

void AvatarFrameComponent::SetAvatar(Sprite sprite) {
    if (!sprite) return SetDefaultAvatar();
    avatarImage->sprite = sprite;
}

void AvatarFrameComponent::SetAvatar(int avatarId) {
    SetAvatar(AvatarOf(avatarId));
}

void AvatarFrameComponent::SetDefaultAvatar() {
    // If avatar 0 cannot be found either, the present picture stays.
    if (const Sprite sprite = AvatarOf(0)) avatarImage->sprite = sprite;
}

void AvatarFrameComponent::SetFrame(const FrameAsset* frameAsset) {
    if (!frameAsset) return SetDefaultFrame();
    frameImage->sprite = frameAsset->sprite;
    frameBackgroundImage->color = frameAsset->backgroundColor;
    uiShiny->SetEnabled(frameAsset->isShineEnabled);
    ResizeFrameImage();
}

void AvatarFrameComponent::SetFrame(int frameId) {
    SetFrame(FrameOf(frameId));
}

void AvatarFrameComponent::SetDefaultFrame() {
    // The frame passed on is not null here, so SetFrame and SetDefaultFrame cannot call each other
    // endlessly.
    if (const FrameAsset* frame = FrameOf(0)) return SetFrame(frame);
    // With no frame 0 to show, only the shine is turned off; the present sprite and background
    // colour stay.
    uiShiny->SetEnabled(false);
    ResizeFrameImage();
}

void AvatarFrameComponent::SetBadge(std::string_view id) {
    const Ref<BadgeManager> badges = BadgeManager::Instance();
    SetBadge(badges ? badges->GetBadgeEntry(id) : nullptr);
}

void AvatarFrameComponent::SetBadge(const CollectionSystem::CollectionBadgeRegistrySO::BadgeEntry* badgeEntry) {
    SetBadge(badgeEntry ? badgeEntry->sprite : Sprite());
}

void AvatarFrameComponent::SetBadge(Sprite sprite) {
    badgeImage->sprite = sprite;
    // An empty sprite switches the badge off, which is how an unknown id or an absent catalogue
    // ends up showing none.
    badgeImage->node.SetActive(static_cast<bool>(sprite));
}

void AvatarFrameComponent::ResizeFrameImage() {
    const float width = ui::RectOf(node).Width();
    // Before layout the width can be 0; the subscription in Build calls again once the box has a
    // size. For example, a frame file 264 wide in a box of 140 becomes 264 * 140 / 220 = 168 wide,
    // so it reaches past the box.
    if (frameImage->sprite && width > 0)
        ui::RectOf(frameImage).SetSize(frameImage->sprite.NativeSize() * width / refSize);
}

}  // namespace vintral
