#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/paint/Sprite.h"
#include "game/Game.h"
#include "game/league/records/LeagueRemoteConfig.h"
#include "game/social/Player.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class ScrollView;
class Text;
}  // namespace engine::ui

namespace vintral {

class AvatarFrameComponent;
class LeagueManager;
class LeaguePointRewardView;
class RewardChestView;

/// A row of the tournament board: the place, the player, the score and what the place pays.
class TournamentLeaderboardEntryView final : public Component {
public:
    static constexpr float Height = 170;
    /// Room above and below the row's tile, inside the row, so that rows stand apart in a list with no spacing and a
    /// gap that opens or closes by a row's height moves the rows below by exactly one place.
    static constexpr float Gap = 7;
    static constexpr int NameLength = 9;

    static Ref<TournamentLeaderboardEntryView> Build(Node& parent, float width);

    /// The player and the reward may be absent.
    void SetData(const BoardPlayer* player, int rank, bool isSelf, const LeagueRewardEntry* rewardEntry);
    void SetCrownSprite(Sprite sprite);
    void SetPromotionArrowActive(bool active);
    /// Hidden, it keeps its place in the list.
    void SetVisible(bool visible);
    void UpdateAvatarAndFrame(int avatarId, int frameId, const std::string& badgeId);

    const std::optional<BoardPlayer>& CachedBoardPlayer() const { return _player; }
    int CachedRank() const { return _rank; }
    bool CachedIsSelf() const { return _isSelf; }
    const std::optional<LeagueRewardEntry>& CachedRewardEntry() const { return _reward; }

    Ref<Node> rewardsContainer;
    Ref<Node> firstBadge;
    Ref<Node> secondBadge;
    Ref<Node> thirdBadge;
    Ref<Node> otherBadge;
    Ref<ui::Text> rankText;
    Ref<Node> rowImage;
    /// Behind the number of a rank below the medals.
    Ref<Node> rankImage;
    Ref<Node> scoreContainerImage;
    Ref<ui::Text> userNameText;
    Ref<ui::Text> scoreText;
    // The player's own row stands out from the others.
    Color selfRowColor;
    Color selfRankColor;
    Color selfScoreContainerColor;
    Color userTextsFontColor;
    Color otherRowColor;
    Color otherRankColor;
    Color otherScoreContainerColor;
    Color otherTextsFontColor;
    Ref<ui::Image> crownImage;
    Ref<Node> promotionArrow;
    Ref<ui::CanvasGroup> canvasGroup;
    Ref<AvatarFrameComponent> avatarFrameComponent;
    Ref<ui::Button> profileButton;

private:
    void ShowRewards(const LeagueRewardEntry* entry);
    void OnProfileClicked();

    std::optional<BoardPlayer> _player;
    int _rank = 0;
    bool _isSelf = false;
    std::optional<LeagueRewardEntry> _reward;
};

/// The row that marks where a promotion or a demotion zone begins.
class ZoneSeparatorView final : public Component {
public:
    enum class ZoneType { Promotion = 0, Demotion = 1 };

    static Ref<ZoneSeparatorView> Build(Node& parent, float width, ZoneType type);

    void Setup(ZoneType zoneType) { Type = zoneType; }

    ZoneType Type = ZoneType::Promotion;
};

/// The tournament screen's board: a row per player in the order received, numbered from 1, with each place's
/// rewards, the zones marked, and the player's own row, which stays pinned to the edge while it is scrolled out of
/// sight. A player who has climbed since last looking sees a copy of the row lift off the old place and glide to the
/// new one while the gap closes below it and opens above it.
class TournamentViewLeaderboardManager final : public Component {
public:
    using RowTemplate = std::function<Ref<TournamentLeaderboardEntryView>(Node& parent)>;
    using SeparatorTemplate = std::function<Ref<ZoneSeparatorView>(Node& parent)>;

    static Ref<TournamentViewLeaderboardManager> Build(Node& parent, Vec2 size);

    void Open(const std::vector<BoardPlayer>& players, const std::string& mySocialId, int joinedTournamentId,
              int lastSeenRank, LeagueManager* leagueManager, Sprite crownSprite, int promotionZonePercent,
              int demotionZonePercent, int explicitPromotionAfterRank);
    void ClearEntries();
    void AnimateSelfRankChange(int newRank);

    /// Where the zones end, as computed for `rows` rows; -1 for none.
    static std::pair<int, int> ZoneBoundaries(int rows, int promotionPercent, int demotionPercent,
                                              int explicitPromotionAfterRank);

    const std::vector<Ref<TournamentLeaderboardEntryView>>& Entries() const { return _entries; }
    int SelfRank() const { return _selfRank; }
    bool IsAnimating() const { return _isAnimating; }
    /// The copy of the own row that moves, and the rows of room that close and open, while a rank change runs.
    Ref<TournamentLeaderboardEntryView> ActiveRankChangeOverlay() const { return _activeRankChangeOverlay; }
    Ref<Node> ActiveSpacerFrom() const { return _activeSpacerFrom; }
    Ref<Node> ActiveSpacerTo() const { return _activeSpacerTo; }
    Ref<TournamentLeaderboardEntryView> PinnedTop() const { return _pinnedTop; }
    Ref<TournamentLeaderboardEntryView> PinnedBottom() const { return _pinnedBottom; }
    Ref<ZoneSeparatorView> PromotionSeparator() const { return _promotionSeparator; }
    Ref<ZoneSeparatorView> DemotionSeparator() const { return _demotionSeparator; }

    Ref<ui::ScrollView> scrollRect;
    Ref<Node> contentParent;
    RowTemplate entryPrefab;
    /// The pinned copies of the own row and the copy that moves in a rank change.
    RowTemplate overlayPrefab;
    SeparatorTemplate promotionZoneSeparatorPrefab;
    SeparatorTemplate demotionZoneSeparatorPrefab;
    /// The visible area, which does not scroll: the pinned copies and the moving copy lie on it.
    Ref<Node> pinnedArea;
    float pinnedTopOffset = 0;
    float pinnedBottomOffset = 0;
    float scrollDuration = 1.2f;
    Ease scrollEase = Ease::InOutCubic;
    float bounceScale = 1.08f;
    float bounceDuration = 0.15f;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Populate(const std::vector<BoardPlayer>& players, int current, int shownAt);
    void ClearRows();
    void EnsurePinnedOverlays();
    void HidePinnedOverlays();
    void UpdatePinnedOverlays();
    void FillAsSelf(TournamentLeaderboardEntryView& row, int rank);
    void CenterOnIndex(int index);
    Routine CenterAtEndOfFrame();
    Routine RankUpOpening(int fromRank, int toRank);
    Routine RankChange(int fromIndex, int toIndex, int newRank);
    void CoverWithMovingCopy(TournamentLeaderboardEntryView& own, float itemHeight, int newRank);
    void MakeRoomForMove(TournamentLeaderboardEntryView& own, int fromIndex, int toIndex, float itemHeight,
                         float neutral);
    engine::Sequence MoveToNewPlace(int fromIndex, int toIndex, float itemHeight, float neutral);
    void LandOwnRow(TournamentLeaderboardEntryView& own, int fromIndex, int toIndex, int newRank);
    Ref<Node> MakeSpacer(const char* name, float height, int siblingIndex);
    static void SetSpacerHeight(const Ref<Node>& spacer, float height);
    float Spacing() const;
    /// From the top of the content to the node's top.
    float DepthInContent(Node& node) const;
    void StopRankChange();
    void RemoveRankChangeParts(bool landed);
    void FoldSeparatorsAcross(int fromIndex, int toIndex);
    void UnfoldSeparators(float done);
    void MoveSelfAndFixRanks(int fromIndex, int toIndex, int newRank);
    void PlaceSeparators();
    void RefreshPromotionArrows();
    bool ArrowFor(int rank) const;
    const LeagueRewardEntry* RewardFor(int rank) const;

    std::vector<Ref<TournamentLeaderboardEntryView>> _entries;
    bool _isAnimating = false;
    int _selfRank = 0;
    std::optional<BoardPlayer> _selfBoardPlayer;
    const LeagueRewardEntry* _selfRewardEntry = nullptr;
    int _joinedTournamentId = 0;
    Ref<LeagueManager> _leagueManager;
    Sprite _crownSprite;
    int _promotionZonePercent = 0;
    int _demotionZonePercent = 0;
    int _explicitPromotionAfterRank = -1;
    bool _showPromotionArrows = false;
    Ref<ZoneSeparatorView> _promotionSeparator;
    Ref<ZoneSeparatorView> _demotionSeparator;
    int _promotionSeparatorAfterRank = -1;
    int _demotionSeparatorAfterRank = -1;
    Ref<TournamentLeaderboardEntryView> _pinnedTop;
    Ref<TournamentLeaderboardEntryView> _pinnedBottom;
    bool _suppressPinnedOverlaysDuringAnim = false;
    Ref<TournamentLeaderboardEntryView> _activeRankChangeOverlay;
    Ref<Node> _activeSpacerFrom;
    Ref<Node> _activeSpacerTo;
    /// A zone's marker that a climb moves past a row folds up where it was and unfolds where it goes.
    struct SeparatorFold {
        Ref<ZoneSeparatorView>* kept;
        Ref<ZoneSeparatorView> leaving;
        Ref<ZoneSeparatorView> arriving;
        float height;
    };
    std::vector<SeparatorFold> _folds;
    std::string _mySocialId;
    float _rowWidth = 0;
};

}  // namespace vintral
