/*
 * Builds a row's nodes once and then rewrites them for whichever player it is given, so one row
 * can serve many players in turn. Build keeps references to the parts that change and records
 * where the name rests. Bind refills those parts, and empties or hides the league's ones when the
 * player's league has no theme, so no crown or plate of the former player stays behind. It also
 * stores the player and the own-row flag, which a tap on the row later hands to OpenProfile.
 */
#include "game/league/leaderboard/LeagueLeaderboardViewBase.h"

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/kit/Kit.h"
#include "game/league/LeagueManager.h"
#include "game/league/leaderboard/LeagueLeaderboardSocialHelper.h"
#include "game/league/records/LeagueVisualConfig.h"
#include "game/league/view/LeagueThemes.h"
#include "game/league/view/RewardChestView.h"
#include "game/menus/catalogues/AvatarFrameComponent.h"
#include "game/profile/ProfilePopUps.h"

namespace vintral {
namespace {

constexpr auto OwnRow = Color::Hex(0xffe9a8);
/// Under a rank whose entry names no league of ours.
constexpr auto PlainRank = Color::Hex(0xece4fb);
constexpr float AvatarSize = 124;
// As wide as a score of five figures needs beside its shield, which stands out over the pill's end.
constexpr float ScoreWidth = 210;
// Added to the width the league's word asks for, to make room for the crown in front of it: a word
// 130 wide gets a plate 200 wide.
constexpr float LeagueLabelPadding = 70;
constexpr float BadgeSize = 104;
// Leaves 18 on either side and 16 above and below within the rank's plate of 140 by 96.
constexpr Vec2 RankWordsSize{104, 64};
/// How far the name moves to the right to stand clear of a badge beside the picture.
constexpr float BadgeRoom = 150;
// The margins of the league's pictures that keep their shape while the rest stretches.
constexpr ui::Insets RowSlices{40};
constexpr ui::Insets RankSlices{60};
constexpr ui::Insets LeagueSlices{44, 0, 44, 0};

// Without a space, find returns npos and substr takes the whole text: "Gold League" gives "Gold",
// and "Gold" stays as it is. An empty text gives an empty word.
std::string FirstWord(const std::string& text) {
    return text.substr(0, text.find(' '));
}

}  // namespace

// Both flags are settled here and not by Bind. Without `tappable` the row makes no profileButton,
// so that reference stays unset. The wash of an own row is laid once, while the frame around the
// tile is switched by Bind's isPlayer.
Ref<LeagueLeaderboardViewBase> LeagueLeaderboardViewBase::Build(Node& parent, bool tappable, bool ownRow) {
    return Assemble<LeagueLeaderboardViewBase>(
        parent, "LeaderboardRow", [&](LeagueLeaderboardViewBase& self, Node& root) {
            const Ref<LeagueManager> league = LeagueManager::Instance();
            if (league) self.leagueConfig = league->visualConfig;

            // Its margins are 8 smaller than the tile's on every side, so it shows as a rim around
            // the tile once Bind turns it on.
            self.playerRowFrame = kit::Plate(root, {}, kit::Reward, 36).Fill({14, 2, 14, 2}).Hidden();
            const kit::Widget tile = kit::Tile(root, {}).Fill({22, 10, 22, 10});
            // A wash over the paper, which keeps the words on it in ink.
            if (ownRow) kit::Plate(tile, {}, OwnRow, 30).Fill(6);
            // The rim of the player's league.
            self.rowImage = ThemePicture(tile, RowSlices);

            const kit::Widget rank = kit::Box(tile, {150, 110}, "rankObject").At(ui::Left, {95, 0});
            self.rankObject = rank;
            const kit::Widget rankPlate = kit::Plate(rank, {140, 96}, PlainRank, 48);
            self.rankBackgroundImage = ThemePicture(rankPlate, RankSlices);
            // Inside the pill's rim, where the widest rank, "1000+", shrinks to fit.
            self.rankText = kit::Label(rankPlate, "4", 52).Size(RankWordsSize);
            // Shares the rank's place at 95 from the left. Bind shows exactly one of the two.
            const kit::Widget medal = kit::Box(tile, {110, 110}, "badgeObject").At(ui::Left, {95, 0}).Hidden();
            self.badgeObject = medal;
            self.badgeImage = kit::Disc(medal, 108, self.badgeGold);
            self.badgeText = kit::Label(medal, "1", 60).Outlined(kit::Ink);

            self.avatarFrameComponent = AvatarFrameComponent::Build(tile, AvatarSize);
            kit::Widget(self.avatarFrameComponent).At(ui::Left, {250, 0});
            // The badge leaves the picture's corner for a place of its own, where the name was.
            Node& badge = self.avatarFrameComponent->badgeImage->node;
            // The size and place are set after the move because they are measured in the tile. The
            // badge then spans 330 to 434 from the left, starting where the name starts; a name
            // moved by BadgeRoom begins at 480, 46 clear of it.
            badge.SetParent(&tile.operator Node&(), false);
            kit::Widget(badge).Size(Vec2(BadgeSize)).At(ui::Left, {330 + BadgeSize / 2, 0});
            self.playerBadgeObject = &badge;

            // The name over the league's crown and word.
            const kit::Widget names = kit::Group(tile, "usernameContainer").Fill({330, 14, ScoreWidth + 70, 14});
            self.usernameContainer = names;
            self.nameText = kit::Label(names, "-", 50).Align(ui::Left).Dock(ui::Top, 60).AsName();
            // Bind works out the name's place from these two values and not from where it stands
            // at the time. Otherwise each further Bind with a badge would push the name another
            // step to the right.
            self._usernameContainerDefaultPosition = ui::RectOf(names).Anchored();
            self._usernameContainerDefaultSize = ui::RectOf(names).SizeDelta();
            // The pivot at the left end lets the plate grow to the right when Bind changes its
            // width, so the crown stays put under the start of the name.
            const kit::Widget leagueBg =
                kit::Plate(names, {200, 44}, PlainRank, 22).Pivot(ui::Left).At(ui::BottomLeft, {0, 22});
            self.leagueBg = leagueBg;
            self.leagueBgImage = ThemePicture(leagueBg, LeagueSlices);
            self.leagueImage = kit::Icon(leagueBg, {}, 58).At(ui::Left, {24, 2});
            self.leagueText = kit::Label(leagueBg, {}, 36).Align(ui::Left).At(ui::Left, {58, 0});

            const kit::Widget score =
                kit::Pill(tile, "0", "League_XP", {ScoreWidth, 84}).At(ui::Right, {-ScoreWidth / 2 - 30, 0});
            self.scoreText = score["label"];

            if (tappable) {
                self.profileButton = kit::TapArea(tile, "profileButton");
                self.profileButton->onClick.Subscribe(&self, &LeagueLeaderboardViewBase::OnProfileClicked);
            }
        });
}

// Can be called again at any time after Build. Two different badges are at work here: the entry's
// `badge` number picks the league's theme, while the badgeId in the profile picture data is the
// one shown beside the picture.
void LeagueLeaderboardViewBase::Bind(const BoardPlayer& boardPlayer, int rank, bool isPlayer) {
    _boundBoardPlayer = boardPlayer;
    _isPlayer = isPlayer;

    rankText->SetText(rank == -1 ? "1000+" : std::to_string(rank));
    nameText->SetText(boardPlayer.playerName.empty() ? "-" : boardPlayer.playerName);
    scoreText->SetText(std::to_string(boardPlayer.score));

    const LeagueThemeEntry* theme = leagueConfig ? leagueConfig->GetTheme(boardPlayer.badge) : nullptr;
    // Takes a pointer to one of the theme's name fields, so each picture below is fetched in the
    // same way. Without a theme it gives an empty sprite, which overwrites the one left by the
    // row's former player.
    const auto themed = [theme](std::string LeagueThemeEntry::*part) {
        return theme ? ThemeSprite(theme->*part) : Sprite();
    };
    const std::array medals{badgeGold, badgeSilver, badgeBronze};
    // Ranks 1 to 3 take a medal, with rank - 1 as the index: rank 2 reads medals[1], the silver.
    // The lower bound also turns away -1, so an unranked player gets the plain plate with "1000+".
    const bool medal = rank >= 1 && rank <= static_cast<int>(medals.size());
    badgeObject->SetActive(medal);
    rankObject->SetActive(!medal);
    if (medal) {
        kit::Widget(*badgeImage).Colored(medals[rank - 1]);
        badgeText->SetText(std::to_string(rank));
    }
    if (!medal) rankBackgroundImage->sprite = themed(&LeagueThemeEntry::leaderboardBackgroundSprite2);

    leagueText->SetText(theme ? FirstWord(theme->leagueName) : "");
    leagueImage->sprite = themed(&LeagueThemeEntry::crownSprite);
    leagueImage->node.SetActive(static_cast<bool>(leagueImage->sprite));
    leagueBgImage->sprite = themed(&LeagueThemeEntry::leaderboardBackgroundSprite);
    // The plate follows the word, keeping its height.
    ui::RectTransform& plate = ui::RectOf(leagueBg);
    // The word has to be set before this, since its preferred width is measured here. Without a
    // theme the width is 0 and the plate is hidden as well.
    plate.SetSizeDelta({theme ? leagueText->PreferredWidth() + LeagueLabelPadding : 0, plate.SizeDelta().y});
    leagueBg->SetActive(theme != nullptr);

    playerRowFrame->SetActive(isPlayer);
    rowImage->sprite = themed(&LeagueThemeEntry::leaderboardRowSprite);

    const LeagueLeaderboardSocialHelper::PictureData data =
        LeagueLeaderboardSocialHelper::GetSocialProfilePictureData(boardPlayer);
    LeagueLeaderboardSocialHelper::HandleFrame(
        LeagueLeaderboardSocialHelper::HandleAvatar(data, avatarFrameComponent.Get()), avatarFrameComponent.Get());
    // Has to come before the name is placed, because the step below reads whether the badge's node
    // is active.
    avatarFrameComponent->SetBadge(data && data->badgeId ? *data->badgeId : "");

    // Moved aside, the name keeps its right end clear of the score.
    const float room = playerBadgeObject->ActiveSelf() ? BadgeRoom : 0;
    // The container is stretched, so a smaller size delta draws both ends in by half the room, and
    // the shift by the other half puts the right end back. With a badge the width shrinks by 150
    // and the centre moves 75, so the left end alone moves, by 150.
    ui::RectOf(usernameContainer)
        .SetSizeDelta(_usernameContainerDefaultSize - Vec2(room, 0))
        .SetAnchored(_usernameContainerDefaultPosition + Vec2(room / 2, 0));
}

// An entry without a social id has no page to open, so nothing happens at all, and open chest
// views stay as they are. Otherwise they are closed first, even if there turns out to be no
// ProfilePopUps to open the page.
void LeagueLeaderboardViewBase::OpenProfile(const BoardPlayer& boardPlayer, bool isPlayer) {
    if (boardPlayer.socialId.empty()) return;
    RewardChestView::CloseAll();
    const Ref<ProfilePopUps> popups = ProfilePopUps::Instance();
    if (!popups) return;
    isPlayer ? popups->OpenOwnProfilePage(false) : popups->OpenOtherPlayerProfilePage(boardPlayer, true);
}

// Does nothing until the first Bind has stored a player.
void LeagueLeaderboardViewBase::OnProfileClicked() {
    if (_boundBoardPlayer) OpenProfile(*_boundBoardPlayer, _isPlayer);
}

}  // namespace vintral
