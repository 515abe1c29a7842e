/*
 * Draws a tournament's ranking as a scrolling list, with separators at the zone boundaries and a
 * pinned copy of the player's own row while that is scrolled out of sight. Open stores the
 * settings, finds the player and has Populate rebuild the rows; scrolling afterwards only
 * re-evaluates the pinned copy. A player who has climbed since the last visit is first drawn at
 * the old place, and a routine takes over from there. These steps share `_selfRank`, the place of
 * the own row in `_entries` counted from 1, or 0 when there is none.
 */
#include "game/league/view/TournamentBoard.h"

#include <algorithm>
#include <cmath>

#include "engine/json/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/kit/Kit.h"
#include "game/league/LeagueManager.h"
#include "game/league/LeagueSystemUtilities.h"
#include "game/league/view/RankMedal.h"
#include "game/league/view/RewardChestView.h"
#include "game/menus/catalogues/AvatarFrameComponent.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/ProfilePopUps.h"
#include "game/social/SocialManager.h"

namespace vintral {
namespace {

constexpr auto OwnRow = Color::Hex(0xffe9a8);
constexpr auto OwnRank = Color::Hex(0xffd466);
constexpr auto OwnScore = Color::Hex(0xfff5d6);
constexpr auto OwnWords = Color::Hex(0x6b3410);
constexpr auto PromotionZone = Color::Hex(0x4cc463);
constexpr auto DemotionZone = Color::Hex(0xee4b4b);
constexpr float SeparatorHeight = 70;
// The prizes of the first ranks (points, coins and a chest) fit between the score and the crown.
constexpr float RewardIconScale = 0.5f;
// The chest carries no words, and can be drawn smaller than the labelled prizes beside it.
constexpr float ChestSize = 160;
// The league points' pill: its number, lettered at 0.6 of its height, keeps the kit's smallest size at the prizes'
// scale, in no more width than the row has beside the rank's name and score.
constexpr Vec2 PointsSize{264, 120};

}  // namespace

// The outer box is taller than the visible tile by one gap above and one below, so rows can be
// stacked without spacing and neighbouring tiles stand 2 * Gap apart. The texts set here are
// placeholders until SetData fills the row.
Ref<TournamentLeaderboardEntryView> TournamentLeaderboardEntryView::Build(Node& parent, float width) {
    const kit::Widget box = kit::Box(parent, {width, Height + 2 * Gap}, "TournamentRow");
    return AssembleOn<TournamentLeaderboardEntryView>(box, [&](TournamentLeaderboardEntryView& self, Node& root) {
        self.canvasGroup = &root.Add<ui::CanvasGroup>();
        const kit::Widget tile = kit::Tile(box, {width, Height});
        self.rowImage = tile;
        // The medals and the plain badge share one spot and are built once. SetData switches on
        // the one that fits, so a row can take another rank without being rebuilt.
        self.firstBadge = RankMedal(tile, 1, "firstBadge");
        self.secondBadge = RankMedal(tile, 2, "secondBadge");
        self.thirdBadge = RankMedal(tile, 3, "thirdBadge");
        const kit::Widget other = kit::Box(tile, {110, 110}, "otherBadge").At(ui::Left, {80, 0});
        self.otherBadge = other;
        self.rankImage = kit::Plate(other, {96, 96}, kit::Linen, 48);
        self.rankText = kit::Label(other, "4", 56).Size({110, 90});
        self.avatarFrameComponent = AvatarFrameComponent::Build(tile, 100);
        kit::Widget(self.avatarFrameComponent).At(ui::Left, {185, 0});
        // From the picture to the prizes: a name cut to nine letters reads at the smallest size or more.
        self.userNameText = kit::Label(tile, "-", 46).Size({186, 64}).At(ui::Left, {337, 24}).AsName();
        const kit::Widget score = kit::Pill(tile, "0", {}, {150, 60}).At(ui::Left, {328, -38});
        self.scoreContainerImage = score;
        self.scoreText = score["label"];
        // Both palettes stay with the row, so that SetData can repaint it as the player's own or
        // as somebody else's.
        self.selfRowColor = OwnRow;
        self.selfRankColor = OwnRank;
        self.selfScoreContainerColor = OwnScore;
        self.userTextsFontColor = OwnWords;
        self.otherRowColor = kit::Paper;
        self.otherRankColor = kit::Linen;
        self.otherScoreContainerColor = kit::Paper;
        self.otherTextsFontColor = kit::Ink;
        const kit::Widget rewards = kit::Row(tile, 6).Pivot(ui::Right).At(ui::Right, {-105, 0});
        // The scale covers all the prizes together: the points pill of 264 by 120 takes 132 by 60
        // on the tile, and the chest of 160 takes 80.
        rewards->SetLocalScale(RewardIconScale);
        self.rewardsContainer = rewards;
        self.crownImage = kit::Icon(tile, {}, 80).At(ui::Right, {-60, 0});
        self.promotionArrow = kit::Icon(tile, "arrow_up", 60).At(ui::Right, {-20, 40}).Hidden();
        self.profileButton =
            kit::TapArea(kit::Box(tile, {300, Height}, "profile").At(ui::Left, {320, 0}), "profileButton");
        self.profileButton->onClick.Subscribe(&self, &TournamentLeaderboardEntryView::OnProfileClicked);
    });
}

// May be called again on a row already in use. Player and reward are copied, so the row does not
// lean on the caller's pointers afterwards. A null player gives the name "-" and the score 0 and
// leaves the picture as it was; a null reward empties the prizes.
void TournamentLeaderboardEntryView::SetData(const BoardPlayer* player, int rank, bool isSelf,
                                             const LeagueRewardEntry* rewardEntry) {
    _player = player ? std::optional(*player) : std::nullopt;
    _rank = rank;
    _isSelf = isSelf;
    _reward = rewardEntry ? std::optional(*rewardEntry) : std::nullopt;

    if (firstBadge) firstBadge->SetActive(rank == 1);
    if (secondBadge) secondBadge->SetActive(rank == 2);
    if (thirdBadge) thirdBadge->SetActive(rank == 3);
    // A rank below 1 shows no badge at all. The text and colour of the plain badge are touched
    // only when it is the one on show.
    if (otherBadge) otherBadge->SetActive(rank > 3);
    if (rankText && rank > 3) rankText->SetText(std::to_string(rank));
    if (rowImage) kit::Recolor(rowImage, isSelf ? selfRowColor : otherRowColor);
    if (rankImage && rank > 3) kit::Widget(*rankImage).Colored(isSelf ? selfRankColor : otherRankColor);
    if (scoreContainerImage)
        kit::Recolor(scoreContainerImage, isSelf ? selfScoreContainerColor : otherScoreContainerColor);
    for (const Ref<ui::Text>& words : {userNameText, scoreText}) {
        // After the recolouring, which letters a row's words to suit its colour.
        if (words) kit::Plain(*words, isSelf ? userTextsFontColor : otherTextsFontColor);
    }

    if (player) {
        // A picture record that cannot be parsed counts as avatar -1 and frame -1, without a
        // badge.
        const std::optional<SocialProfilePictureData> picture =
            engine::TryFromJson<SocialProfilePictureData>(player->profilePicture);
        const SocialProfilePictureData record =
            picture.value_or(SocialProfilePictureData{.avatarId = -1, .frameId = -1});
        // The own row takes avatar and frame from the local profile, and only the badge from the
        // board's record. Without a profile both ids are -1.
        if (isSelf) {
            const Ref<PlayerProfile> profile = PlayerProfile::Instance();
            UpdateAvatarAndFrame(profile ? profile->AvatarId : -1, profile ? profile->FrameId : -1,
                                 record.badgeId.value_or(""));
        } else {
            UpdateAvatarAndFrame(record.avatarId, record.frameId, record.badgeId.value_or(""));
        }
    }
    ShowRewards(rewardEntry);
    if (userNameText) {
        // Only the displayed text is shortened; `_player` keeps the full name for the profile
        // page.
        userNameText->SetText(!player || player->playerName.empty()
                                  ? "-"
                                  : LeagueSystemUtilities::TruncateString(player->playerName, NameLength));
    }
    if (scoreText) scoreText->SetText(player ? std::to_string(player->score) : "0");
}

// Rebuilds the prizes from nothing each time, so their order is fixed as points, goods, chest, and
// no prize of a former rank is left over.
void TournamentLeaderboardEntryView::ShowRewards(const LeagueRewardEntry* entry) {
    if (!rewardsContainer) return;
    const std::vector<Node*> old = rewardsContainer->Children();
    for (auto child = old.rbegin(); child != old.rend(); ++child) (*child)->DestroyNow();
    if (!entry) return;
    if (entry->lpReward > 0) {
        LeaguePointRewardView::Build(*rewardsContainer, PointsSize.y, PointsSize.x)->SetAmount(entry->lpReward);
    }
    if (entry->otherRewards && !entry->otherRewards->empty())
        BuildRewardIconList(*entry->otherRewards, *rewardsContainer);
    if (entry->chestRewards && !entry->chestRewards->empty()) {
        RewardChestView::Build(*rewardsContainer, ChestSize)->Setup(&*entry->chestRewards, entry->chestType);
    }
}

// An empty sprite switches the icon off instead of leaving an image with no picture.
void TournamentLeaderboardEntryView::SetCrownSprite(Sprite sprite) {
    if (!crownImage) return;
    crownImage->sprite = sprite;
    crownImage->node.SetActive(static_cast<bool>(sprite));
}

void TournamentLeaderboardEntryView::SetPromotionArrowActive(bool active) {
    if (promotionArrow) promotionArrow->SetActive(active);
}

// Works through opacity rather than by switching the node off: the row keeps its place in the
// list, and UpdatePinnedOverlays can go on measuring where it is.
void TournamentLeaderboardEntryView::SetVisible(bool visible) {
    if (canvasGroup) canvasGroup->alpha = visible ? 1 : 0;
}

void TournamentLeaderboardEntryView::UpdateAvatarAndFrame(int avatarId, int frameId, const std::string& badgeId) {
    if (!avatarFrameComponent) return;
    avatarFrameComponent->SetAvatar(avatarId);
    avatarFrameComponent->SetFrame(frameId);
    avatarFrameComponent->SetBadge(badgeId);
}

void TournamentLeaderboardEntryView::OnProfileClicked() {
    // Without a player or a social id there is no profile to open, and the tap does nothing.
    if (!_player || _player->socialId.empty()) return;
    RewardChestView::CloseAll();
    const Ref<ProfilePopUps> popups = ProfilePopUps::Instance();
    if (!popups) return;
    // Neither page can be edited from here, and the board's score is not the player's league points.
    if (_isSelf) {
        popups->OpenOwnProfilePage(false);
    } else {
        popups->OpenOtherPlayerProfilePage(*_player, false);
    }
}

// Carries the same gaps above and below as a row, so it fits into the list without spacing. One
// arrow picture serves both zones, turned by 180 degrees for demotion.
Ref<ZoneSeparatorView> ZoneSeparatorView::Build(Node& parent, float width, ZoneType type) {
    const bool promotion = type == ZoneType::Promotion;
    const kit::Widget band = kit::Box(parent, {width, SeparatorHeight + 2 * TournamentLeaderboardEntryView::Gap},
                                      promotion ? "PromotionZone" : "DemotionZone");
    return AssembleOn<ZoneSeparatorView>(band, [&](ZoneSeparatorView& self, Node&) {
        self.Type = type;
        const Color color = promotion ? PromotionZone : DemotionZone;
        kit::Plate(band, {width - 40, 8}, color, 4);
        const kit::Widget tag = kit::Tag(band, promotion ? "Promotion Zone" : "Demotion Zone", color, {380, 60});
        kit::Icon(tag, "arrow_up", 44).At(ui::Left, {-30, 0}).Turned(promotion ? 0 : 180);
    });
}

Ref<TournamentViewLeaderboardManager> TournamentViewLeaderboardManager::Build(Node& parent, Vec2 size) {
    const kit::Widget area = kit::Box(parent, size, "TournamentBoard");
    return AssembleOn<TournamentViewLeaderboardManager>(area, [&](TournamentViewLeaderboardManager& self, Node&) {
        const float width = size.x - 20;
        self._rowWidth = width;
        // The rows carry their own gaps, so that a spacer of no height adds none.
        const kit::Widget content = kit::ScrollColumn(area, {}, 0);
        content->Get<ui::StackLayout>()->padding = ui::Insets(0, TournamentLeaderboardEntryView::Gap);
        self.contentParent = content;
        self.pinnedArea = content->Parent();
        self.scrollRect = self.pinnedArea->Get<ui::ScrollView>();
        // The builders are called long after this method has returned, so they hold the width by
        // value. The pinned copies come from the same builder as the rows, which keeps the two
        // alike.
        self.entryPrefab = [width](Node& under) { return TournamentLeaderboardEntryView::Build(under, width); };
        self.overlayPrefab = self.entryPrefab;
        self.promotionZoneSeparatorPrefab = [width](Node& under) {
            return ZoneSeparatorView::Build(under, width, ZoneSeparatorView::ZoneType::Promotion);
        };
        self.demotionZoneSeparatorPrefab = [width](Node& under) {
            return ZoneSeparatorView::Build(under, width, ZoneSeparatorView::ZoneType::Demotion);
        };
    });
}

// Both subscriptions are keyed by this object, which is how OnDisable removes them. Each movement
// of the list may bring the own row into or out of sight, so the pinned copy is checked every
// time.
void TournamentViewLeaderboardManager::OnEnable() {
    if (!scrollRect) return;
    scrollRect->onMoved.Subscribe(this, [this](float) { UpdatePinnedOverlays(); });
    scrollRect->onDragBegan.Subscribe(this, [] { RewardChestView::CloseAll(); });
}

void TournamentViewLeaderboardManager::OnDisable() {
    if (scrollRect) {
        scrollRect->onMoved.Unsubscribe(this);
        scrollRect->onDragBegan.Unsubscribe(this);
    }
    StopRankChange();
}

// Returns the ranks after which the promotion and demotion separators stand; a value below 1 draws
// none. An explicit promotion rank overrides both percentages and leaves no demotion zone.
// Otherwise promotion has first claim on the rows: with 5 rows and 60 percent for each, both
// shares are 3, demotion gets the 2 rows left, and both boundaries fall after rank 3.
std::pair<int, int> TournamentViewLeaderboardManager::ZoneBoundaries(int rows, int promotionPercent,
                                                                     int demotionPercent,
                                                                     int explicitPromotionAfterRank) {
    if (explicitPromotionAfterRank >= 1) return {std::min(explicitPromotionAfterRank, rows), -1};
    // A single-precision quotient, halves to the even neighbour.
    const auto share = [rows](int percent) {
        // Ten rows at 25 percent make 2.5, which rounds to 2; thirty rows make 7.5, which rounds
        // to 8.
        return static_cast<int>(std::nearbyint(static_cast<float>(percent) * static_cast<float>(rows) / 100.0f));
    };
    const int p = share(promotionPercent);
    const int d = share(demotionPercent);
    if (p >= 0 && d >= 0) {
        const int promoted = std::min(p, rows);
        const int demoted = std::min(d, rows - promoted);
        return {promoted > 0 ? promoted : -1, demoted > 0 ? rows - demoted : -1};
    }
    // From here on at least one share is negative. That zone is off, and the other is limited only
    // by the number of rows.
    if (p >= 0) return {std::min(p, rows) > 0 ? std::min(p, rows) : -1, -1};
    if (d >= 0) return {-1, std::min(d, rows) > 0 ? rows - std::min(d, rows) : -1};
    return {-1, -1};
}

// Asks by place and not by player, so a row drawn at another rank shows the prize of that rank.
// Null without a manager.
const LeagueRewardEntry* TournamentViewLeaderboardManager::RewardFor(int rank) const {
    return _leagueManager ? _leagueManager->GetRewardForRank(_joinedTournamentId, rank) : nullptr;
}

// Arrows need an explicit promotion rank. A boundary worked out from percentages draws its
// separator, but no arrows.
bool TournamentViewLeaderboardManager::ArrowFor(int rank) const {
    return _showPromotionArrows && _promotionSeparatorAfterRank > 0 && rank <= _promotionSeparatorAfterRank;
}

// The settings are stored before Populate runs, because it reads them for the zones, the prizes
// and the own row. An empty social id counts as not being on the board.
void TournamentViewLeaderboardManager::Open(const std::vector<BoardPlayer>& players, const std::string& mySocialId,
                                            int joinedTournamentId, int lastSeenRank, LeagueManager* leagueManager,
                                            Sprite crownSprite, int promotionZonePercent, int demotionZonePercent,
                                            int explicitPromotionAfterRank) {
    _leagueManager = leagueManager;
    _crownSprite = crownSprite;
    _joinedTournamentId = joinedTournamentId;
    _promotionZonePercent = promotionZonePercent;
    _demotionZonePercent = demotionZonePercent;
    _explicitPromotionAfterRank = explicitPromotionAfterRank;
    _showPromotionArrows = explicitPromotionAfterRank > 0;
    _mySocialId = mySocialId;

    int selfPos = -1;
    if (!mySocialId.empty()) {
        const auto own = std::ranges::find(players, mySocialId, &BoardPlayer::socialId);
        if (own != players.end()) selfPos = static_cast<int>(own - players.begin()) + 1;
    }
    if (selfPos < 0) {
        // Not on the board: no row is the player's, and the list starts at the top.
        _selfRank = 0;
        Populate(players, -1, -1);
        if (scrollRect) scrollRect->SetPosition(1);
        return;
    }
    // A smaller number is a better rank. Last seen at 12 and now 4th of 10, the player is drawn at
    // 10, the last place there is, and the routine gets 10 and 4. A rank that stayed or got worse
    // is shown at its true place straight away.
    if (lastSeenRank > 0 && selfPos < lastSeenRank) {
        const int shownAt = std::min(static_cast<int>(players.size()), lastSeenRank);
        Populate(players, selfPos, shownAt);
        _selfRank = shownAt;
        StartRoutine(RankUpOpening(shownAt, selfPos));
        return;
    }
    Populate(players, selfPos, selfPos);
    _selfRank = selfPos;
    StartRoutine(CenterAtEndOfFrame());
}

// Fills the list with the player drawn at `shownAt` instead of `current`; if they are equal or
// either is -1, the given order stands. Ranks, prizes and arrows follow the place drawn. When the
// two differ, the own player must be among `players`, since the inserted row points at the entry
// found there.
void TournamentViewLeaderboardManager::Populate(const std::vector<BoardPlayer>& players, int current, int shownAt) {
    ClearRows();
    if (!contentParent || !entryPrefab) return;
    // Holds pointers into the caller's list, so it must not outlive this call.
    std::vector<std::pair<const BoardPlayer*, bool>> display;
    const auto isMine = [this](const BoardPlayer& player) {
        return !_mySocialId.empty() && player.socialId == _mySocialId;
    };
    if (current == shownAt || current == -1 || shownAt == -1) {
        for (const BoardPlayer& player : players) display.emplace_back(&player, isMine(player));
    } else {
        const BoardPlayer* own = nullptr;
        for (const BoardPlayer& player : players) {
            if (isMine(player)) {
                own = &player;
            } else {
                display.emplace_back(&player, false);
            }
        }
        // Take A, B, the player, C and D with `shownAt` 5: four rows remain without the player,
        // index 4 puts the own row last, and C and D move up to ranks 3 and 4. The clamp keeps the
        // index within the remaining rows.
        const auto at = std::clamp<std::ptrdiff_t>(shownAt - 1, 0, static_cast<std::ptrdiff_t>(display.size()));
        display.insert(display.begin() + at, {own, true});
    }
    const int n = static_cast<int>(display.size());
    std::tie(_promotionSeparatorAfterRank, _demotionSeparatorAfterRank) =
        ZoneBoundaries(n, _promotionZonePercent, _demotionZonePercent, _explicitPromotionAfterRank);
    const bool wantsPromotion = _promotionSeparatorAfterRank >= 1 && promotionZoneSeparatorPrefab;
    const bool wantsDemotion = _demotionSeparatorAfterRank >= 1 && demotionZoneSeparatorPrefab;

    for (int rank = 1; rank <= n; ++rank) {
        const auto& [player, isSelf] = display[rank - 1];
        const LeagueRewardEntry* reward = RewardFor(rank);
        const Ref<TournamentLeaderboardEntryView> row = entryPrefab(*contentParent);
        row->SetData(player, rank, isSelf, reward);
        row->SetCrownSprite(_crownSprite);
        row->SetPromotionArrowActive(ArrowFor(rank));
        _entries.push_back(row);
        if (isSelf) {
            // FillAsSelf needs these later, when the caller's list may be gone. The player is
            // therefore copied, while the reward remains a pointer to the manager's entry.
            _selfBoardPlayer = *player;
            _selfRewardEntry = reward;
        }
        if (wantsPromotion && rank == _promotionSeparatorAfterRank) {
            _promotionSeparator = promotionZoneSeparatorPrefab(*contentParent);
            _promotionSeparator->Setup(ZoneSeparatorView::ZoneType::Promotion);
        }
        if (wantsDemotion && rank == _demotionSeparatorAfterRank) {
            _demotionSeparator = demotionZoneSeparatorPrefab(*contentParent);
            _demotionSeparator->Setup(ZoneSeparatorView::ZoneType::Demotion);
        }
    }
    // The rows need their sizes before the next step, as EnsurePinnedOverlays takes its height
    // from the first of them.
    ui::RebuildLayout(contentParent);
    EnsurePinnedOverlays();
    HidePinnedOverlays();
}

// Leaves the zone settings alone, because Populate calls this after Open has stored them.
void TournamentViewLeaderboardManager::ClearRows() {
    StopRankChange();
    if (contentParent) contentParent->DestroyChildren();
    _entries.clear();
    _promotionSeparator = {};
    _demotionSeparator = {};
    // The pinned copies hang under `pinnedArea` and not under the list, so destroying the list's
    // children does not reach them.
    if (_pinnedTop) _pinnedTop->node.DestroyNow();
    if (_pinnedBottom) _pinnedBottom->node.DestroyNow();
}

// Goes further than ClearRows and forgets the boundaries as well, so ArrowFor answers false until
// the next Open.
void TournamentViewLeaderboardManager::ClearEntries() {
    ClearRows();
    _promotionSeparatorAfterRank = -1;
    _demotionSeparatorAfterRank = -1;
    _explicitPromotionAfterRank = -1;
    _showPromotionArrows = false;
}

// Builds only the copies that are missing, and returns early when both exist, so it can be called
// on every scroll movement. New copies start switched off; UpdatePinnedOverlays decides whether
// one is shown.
void TournamentViewLeaderboardManager::EnsurePinnedOverlays() {
    if (!pinnedArea || !overlayPrefab || (_pinnedTop && _pinnedBottom)) return;
    const float height = _entries.empty() ? 80 : ui::RectOf(_entries.front()->node).Size().y;
    if (!_pinnedTop) {
        _pinnedTop = overlayPrefab(*pinnedArea);
        // The anchors span the full width of the area, hence the width delta of 0. The height is
        // fixed, and the copy hangs from the top edge; the other one stands on the bottom edge in
        // the same way.
        ui::RectOf(_pinnedTop->node)
            .SetAnchors({0, 1}, {1, 1})
            .SetPivot({0.5f, 1})
            .SetSizeDelta({0, height})
            .SetAnchored({0, -pinnedTopOffset});
        _pinnedTop->node.SetActive(false);
    }
    if (!_pinnedBottom) {
        _pinnedBottom = overlayPrefab(*pinnedArea);
        ui::RectOf(_pinnedBottom->node)
            .SetAnchors({0, 0}, {1, 0})
            .SetPivot({0.5f, 0})
            .SetSizeDelta({0, height})
            .SetAnchored({0, pinnedBottomOffset});
        _pinnedBottom->node.SetActive(false);
    }
}

// Undoes what `pin` does: when the copies go, the own row has to become visible again, or it would
// stay a blank space in the list. With a `_selfRank` of 0 the index is clamped to the first row,
// which is visible already.
void TournamentViewLeaderboardManager::HidePinnedOverlays() {
    if (_pinnedTop) _pinnedTop->node.SetActive(false);
    if (_pinnedBottom) _pinnedBottom->node.SetActive(false);
    if (_entries.empty()) return;
    const int index = std::clamp(_selfRank - 1, 0, static_cast<int>(_entries.size()) - 1);
    _entries[index]->SetVisible(true);
}

// A pinned copy is a complete row of its own, so it gets the same three settings as a row in
// Populate, here from the player and reward kept there.
void TournamentViewLeaderboardManager::FillAsSelf(TournamentLeaderboardEntryView& row, int rank) {
    row.SetData(_selfBoardPlayer ? &*_selfBoardPlayer : nullptr, rank, true, _selfRewardEntry);
    row.SetCrownSprite(_crownSprite);
    row.SetPromotionArrowActive(ArrowFor(rank));
}

void TournamentViewLeaderboardManager::UpdatePinnedOverlays() {
    if (_suppressPinnedOverlaysDuringAnim || _entries.empty() || _selfRank < 1 || !pinnedArea) {
        return HidePinnedOverlays();
    }
    const int index = std::clamp(_selfRank - 1, 0, static_cast<int>(_entries.size()) - 1);
    const Ref<TournamentLeaderboardEntryView> own = _entries[index];
    // Guards against a rank that is out of step with the rows: another player's row must not be
    // hidden and replaced by the own one.
    if (!own || !own->node.IsActive() || !own->CachedIsSelf()) return HidePinnedOverlays();
    EnsurePinnedOverlays();
    if (!_pinnedTop || !_pinnedBottom) return HidePinnedOverlays();
    // Both rectangles are in the coordinates of `pinnedArea`, or the comparisons below would mean
    // nothing.
    const Rect row = ui::RectOf(own->node).BoundsIn(pinnedArea);
    const Rect area = ui::RectOf(pinnedArea).LocalRect();
    const auto pin = [&](const Ref<TournamentLeaderboardEntryView>& shown,
                         const Ref<TournamentLeaderboardEntryView>& hidden) {
        hidden->node.SetActive(false);
        FillAsSelf(*shown, _selfRank);
        shown->node.SetActive(true);
        // The copy replaces the row, so the player is not seen twice while the row is still partly
        // inside the area.
        own->SetVisible(false);
    };
    // The half unit is slack for a row resting on the limit. With the area's top at 400 and an
    // offset of 10, a row whose top is at 390 stays in the list, and one at 391 is pinned. A row
    // that fits between both limits falls through and is shown in its own place.
    if (row.max.y > area.max.y - pinnedTopOffset + 0.5f) return pin(_pinnedTop, _pinnedBottom);
    if (row.min.y < area.min.y + pinnedBottomOffset - 0.5f) return pin(_pinnedBottom, _pinnedTop);
    HidePinnedOverlays();
}

}  // namespace vintral
