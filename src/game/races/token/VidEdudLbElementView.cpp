/*
 * Builds one row of the token race's list and fills it with a participant's data. Build lays out
 * the widgets once and keeps references to them; Initialize then writes everything at a stroke,
 * while the three setters change tokens, rank or crown on their own later. Each widget reference
 * is checked before use, so a row that lacks a part still takes the rest of its data.
 */
#include "game/races/token/VidEdudLbElementView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/Kit.h"
#include "game/menus/catalogues/AvatarFrameComponent.h"
#include "game/races/token/VidEdudManager.h"

namespace vintral {
namespace {

constexpr float AvatarSize = 130;
constexpr Color UserCard = kit::Reward;
constexpr Color BotCard = kit::Paper;

}  // namespace

Ref<VidEdudLbElementView> VidEdudLbElementView::Build(Node& parent, float width) {
    const kit::Widget row = kit::Box(parent, {width, Height}, "VidEdudLbElement");
    // The lambda captures the local widgets by reference, so it has to run before Build returns
    // and must not be stored.
    return AssembleOn<VidEdudLbElementView>(row, [&](VidEdudLbElementView& self, Node&) {
        const kit::Widget card = kit::Felt(row, {width, Height}, BotCard);
        self._card = card;
        const kit::Widget picture = kit::Group(card, "racerCard").Fill();
        self.racerCardImage = &picture->Add<ui::Image>();
        // Stays hidden until Initialize receives a card sprite, so that the plain card colour
        // shows without one.
        picture.Hidden();
        const kit::Widget rank = kit::Disc(card, 100, kit::Frame).At(ui::Left, {80, 0});
        self.rankText = kit::Label(rank, {}, 52).Size({90, 80});
        self.avatarFrameComponent = AvatarFrameComponent::Build(kit::Box(card, {}).At(ui::Left, {225, 0}), AvatarSize);
        // The name ends short of the token pill's star, which stands out over the pill's end.
        self.usernameText = kit::Label(card, {}, 52).Colored(kit::Ink).Fill({310, 30, 320, 30}).AsName();
        self.usernameText->SetAlign(TextAlign::Left);
        const kit::Widget tokens = kit::Pill(card, {}, "race_token", {240, 96}).At(ui::Right, {-140, 0});
        self.tokenText = tokens["label"];
        self.leaderBadgeRoot = kit::Icon(card, "👑", 80).At(ui::TopLeft, {60, -10}).Turned(-20).Hidden();
    });
}

void VidEdudLbElementView::Initialize(std::string participantId, bool isUser, Sprite cardSprite, Sprite avatarSprite,
                                      const FrameAsset* frameAsset, Sprite badgeSprite, const TextStyle* nameMaterial,
                                      std::optional<Color> nameColor, const std::string& username, int tokens, int rank,
                                      bool isLeader) {
    _participantId = std::move(participantId);
    _isUser = isUser;
    _currentTokens = tokens;
    // Both cases set a colour, so a row filled again for another participant does not keep the
    // user's highlight.
    if (_card) kit::Widget(*_card).Colored(isUser ? UserCard : BotCard);
    if (racerCardImage && cardSprite) {
        racerCardImage->sprite = cardSprite;
        racerCardImage->node.SetActive(true);
    }
    // Unlike the card picture, a missing avatar is actively replaced by the default one, so no
    // earlier face remains. Frame and badge are handed on even when they are empty.
    if (avatarFrameComponent) {
        if (avatarSprite) {
            avatarFrameComponent->SetAvatar(avatarSprite);
        } else {
            avatarFrameComponent->SetDefaultAvatar();
        }
        avatarFrameComponent->SetFrame(frameAsset);
        avatarFrameComponent->SetBadge(badgeSprite);
    }
    if (usernameText) {
        // The whole name, shrunk to its room, and cut with ".." only where even the smallest lettering is too wide.
        usernameText->SetText(username);
        if (nameMaterial) usernameText->style = *nameMaterial;
        if (nameColor) usernameText->color = *nameColor;
    }
    SetTokens(tokens);
    SetRank(rank);
    SetLeader(isLeader);
}

void VidEdudLbElementView::SetRank(int rank) {
    if (rankText) rankText->SetNumber(rank);
}

void VidEdudLbElementView::SetLeader(bool isLeader) {
    if (leaderBadgeRoot) leaderBadgeRoot->SetActive(isLeader);
}

// The number is recorded even without a label, so CurrentTokens answers with the latest value
// either way.
void VidEdudLbElementView::SetTokens(int tokens) {
    _currentTokens = tokens;
    if (tokenText) tokenText->SetNumber(tokens);
}

}  // namespace vintral
