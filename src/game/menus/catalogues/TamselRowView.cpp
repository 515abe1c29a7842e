/*
 * Lays out one player's row once, with its texts empty, and fills it from a view model. Build
 * keeps references to the parts that vary, and Set writes to them, so Set can be called again to
 * show another player in the same row.
 */
#include "game/menus/catalogues/TamselRowView.h"

#include "game/kit/Kit.h"
#include "game/menus/catalogues/AvatarFrameComponent.h"

namespace vintral {

Ref<TamselRowView> TamselRowView::Build(Node& parent, float width) {
    const kit::Widget row = kit::Felt(parent, {width, 230}, kit::Neutral);
    return AssembleOn<TamselRowView>(row, [&](TamselRowView& self, Node&) {
        self.avatarFrameComponent = AvatarFrameComponent::Build(kit::Box(row, {}).At(ui::Left, {130, 0}), 170);
        self.usernameText = kit::Label(row, {}, 60).Fill({260, 40, 200, 40});
        // With markup off, a name that contains tag-like characters shows them as typed.
        self.usernameText->SetMarkup(false).SetWrap(false).SetAlign(TextAlign::Left);
        kit::Label(row, "Level", kit::CaptionSize).At(ui::Right, {-116, 44});
        self.levelText = kit::Label(row, {}, kit::ButtonSize).Size({150, 90}).At(ui::Right, {-116, -26});
    });
}

void TamselRowView::Set(const TamselRowViewModel& model) {
    avatarFrameComponent->SetAvatar(model.avatarId);
    avatarFrameComponent->SetFrame(model.frameId);
    avatarFrameComponent->SetBadge(model.badgeSprite);
    usernameText->SetText(model.username);
    levelText->SetNumber(model.level);
}

}  // namespace vintral
