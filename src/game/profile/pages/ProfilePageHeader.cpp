/*
 * Lays out the top block of a profile page on one felt, with the avatar frame at the left and the
 * name, level and team pill beside it, and keeps the texts for the page to fill.
 */
#include "game/profile/pages/ProfilePageHeader.h"

#include "engine/ui/Text.h"
#include "game/kit/Kit.h"
#include "game/menus/catalogues/AvatarFrameComponent.h"

namespace vintral {

kit::Widget ProfilePageHeader::Build(Node& parent) {
    const kit::Widget felt = kit::Felt(parent, {kit::PopupInnerWidth, 360}, kit::Neutral).Named("header");
    avatarFrameComponent = AvatarFrameComponent::Build(felt, 280);
    kit::Widget(avatarFrameComponent).At(ui::Left, {175, 0});
    usernameText = kit::Label(felt, {}, kit::TitleSize * 0.85f).Size({470, 110}).At(ui::Left, {560, 90});
    // A name is shown as typed: on one line, with tags in it left as plain characters.
    usernameText->SetWrap(false).SetMarkup(false);
    levelText = kit::Label(felt, {}, kit::BodySize).Size({470, 70}).At(ui::Left, {560, 10});
    const kit::Widget team = kit::Pill(felt, {}, "🧶", {400, 80}).At(ui::Left, {605, -80});
    teamNameText = team;
    return felt;
}

}  // namespace vintral
