/*
 * Fills a shared avatar component with a picture, a frame and a badge taken from the catalogue
 * managers. SetupSelf and SetupOther look the assets up by id and both end in Setup, which also
 * records whose icon it is.
 */
#include "game/races/sky/SkyRaceAvatarIcon.h"

#include "game/foundation/save/PlayerData.h"
#include "game/kit/Kit.h"
#include "game/menus/catalogues/AvatarFrameComponent.h"
#include "game/menus/catalogues/AvatarManager.h"
#include "game/menus/catalogues/BadgeManager.h"
#include "game/menus/catalogues/FrameManager.h"

namespace vintral {
namespace {

// Without a catalogue the result is an empty sprite, so callers need no check of their own.
Sprite AvatarSprite(int id) {
    const Ref<AvatarManager> avatars = AvatarManager::Instance();
    return avatars ? avatars->GetAvatarSprite(id) : Sprite();
}

const FrameAsset* Frame(int id) {
    const Ref<FrameManager> frames = FrameManager::Instance();
    return frames ? frames->GetFrameAsset(id) : nullptr;
}

}  // namespace

Ref<SkyRaceAvatarIcon> SkyRaceAvatarIcon::Build(Node& parent, float size) {
    const Ref<AvatarFrameComponent> avatar = AvatarFrameComponent::Build(parent, size);
    avatar->node.name = "skyRaceAvatar";
    return AssembleOn<SkyRaceAvatarIcon>(kit::Widget(avatar->node),
                                         [&](SkyRaceAvatarIcon& self, Node&) { self.avatarFrameComponent = avatar; });
}

void SkyRaceAvatarIcon::Setup(Sprite avatarSprite, const FrameAsset* frameAsset, Sprite badgeSprite, bool isSelf) {
    // Stored before the early return, so IsSelf answers correctly even when there is no avatar
    // component to fill.
    _isSelf = isSelf;
    if (!avatarFrameComponent) return;
    avatarFrameComponent->SetAvatar(avatarSprite);
    avatarFrameComponent->SetFrame(frameAsset);
    avatarFrameComponent->SetBadge(badgeSprite);
}

void SkyRaceAvatarIcon::SetupSelf(int frameId, bool withBadge) {
    const Ref<BadgeManager> badges = withBadge ? BadgeManager::Instance() : nullptr;
    const Sprite badge = badges ? badges->GetBadgeSprite(PlayerData::ProfileBadgeId.Get()) : Sprite();
    Setup(AvatarSprite(PlayerData::ProfileAvatarId.Get()), Frame(frameId), badge, true);
}

void SkyRaceAvatarIcon::SetupOther(int avatarId, int frameId) {
    Setup(AvatarSprite(avatarId), Frame(frameId), Sprite(), false);
}

Routine SkyRaceAvatarIcon::FallOffAndBack(Vec3 place, Vec3 scale, float dx, float power, float seconds) {
    // Tested after the wait, because the icon can be destroyed while it falls and `node` must not
    // be touched then.
    const Ref<SkyRaceAvatarIcon> self = this;
    // The landing point lies as far down as it does right: a dx of 100 ends at place + (100,
    // -100).
    tween::LocalJump(node, place + Vec3{dx, -dx, 0}, power, 1, seconds).Eased(Ease::OutBack);
    tween::Scale(node, 0, seconds).Eased(Ease::InQuad);
    co_await Seconds(seconds);
    if (!self) co_return;
    // Both tweens last exactly as long as the wait, so the position and scale are put back once
    // the fall is over.
    node.SetLocalPosition(place);
    node.SetLocalScale(scale);
}

int SkyRaceAvatarIcon::AvatarCount() {
    const Ref<AvatarManager> avatars = AvatarManager::Instance();
    return avatars ? static_cast<int>(avatars->GetAllAvatars().size()) : 0;
}

}  // namespace vintral
