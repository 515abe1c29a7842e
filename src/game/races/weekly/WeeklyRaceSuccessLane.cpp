/*
 * Builds one racer card and fills the parts that every race shares: Lay creates the nodes and
 * stores them in the card's fields, InitializeFace writes a participant into them, and SetLeader
 * switches the crown. Lay hands the score label back through `scoreText` instead of keeping it, so
 * writing the score is left to the caller. Each setter tests a part's ref before using it, so a
 * card without some part still takes the rest.
 */
#include "game/races/weekly/WeeklyRaceSuccessLane.h"

#include "engine/ui/Text.h"
#include "game/kit/Kit.h"
#include "game/menus/catalogues/AvatarFrameComponent.h"
#include "game/races/weekly/WeeklyRaceDisplay.h"

namespace vintral {
namespace {

constexpr float AvatarSize = 110;
constexpr int NameLength = 8;

}  // namespace

void WeeklyRaceSuccessLane::Lay(WeeklyRaceSuccessLane& self, Node& node, Ref<ui::Text>& scoreText) {
    // The plate is 16 units larger than the card on each axis, 202 by 286 against 186 by 270.
    self.userHighlightRoot = kit::Plate(node, Size + Vec2(16), kit::Reward.WithAlpha(0.85f), 40).Hidden();
    const kit::Widget card = kit::Card(node, Size);
    self.racerCardImage = card;
    self.avatarFrameComponent = AvatarFrameComponent::Build(
        kit::Box(card, Vec2(AvatarSize)).At(ui::Top, {0, -24 - AvatarSize / 2}), AvatarSize);
    self.usernameText = kit::Label(card, {}, 36).Size({Size.x - 16, 46}).At(ui::Top, {0, -AvatarSize - 54}).AsName();
    scoreText = kit::Pill(card, "0", {}, {Size.x - 40, 60}).At(ui::Bottom, {0, 50})["label"];
    self.leaderBadgeRoot = kit::Icon(card, "👑", 56).At(ui::TopRight, {-20, -20}).Turned(-14).Hidden();
}

void WeeklyRaceSuccessLane::InitializeFace(const std::string& participantId, const std::string& displayName,
                                           const WeeklyRaceViews::Face& face, const Look& look, bool isUserLane) {
    _participantId = participantId;
    if (racerCardImage) kit::Recolor(*racerCardImage, look.cardColor);
    if (avatarFrameComponent) {
        avatarFrameComponent->SetAvatar(face.avatar);
        avatarFrameComponent->SetFrame(face.frame);
        avatarFrameComponent->SetBadge(face.badge);
    }
    if (usernameText) {
        usernameText->SetText(WeeklyRace::TruncateString(displayName, NameLength));
        kit::Outline(*usernameText, look.nameFontColor);
    }
    if (userHighlightRoot) userHighlightRoot->SetActive(isUserLane);
    // A freshly filled card has no crown; the row's owner gives it with SetLeader.
    SetLeader(false);
}

void WeeklyRaceSuccessLane::SetLeader(bool isLeader) {
    if (leaderBadgeRoot) leaderBadgeRoot->SetActive(isLeader);
}

}  // namespace vintral
