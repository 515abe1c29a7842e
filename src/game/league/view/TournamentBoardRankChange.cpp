/*
 * Runs a rank change as one routine: the list is centred on the own row, a copy is laid over it in
 * the area that does not scroll, the row is hidden behind spacers, and one tween sequence scrolls
 * the list, trades the spacers' heights and moves the copy. `_entries` and `_selfRank` keep the
 * old order until that sequence ends; then the row moves both in `_entries` and among the
 * content's siblings, two orders that differ because separators and spacers are siblings too.
 * `_isAnimating` keeps a second change from starting meanwhile, and stopping early removes the
 * temporary parts without changing a rank. Ranks count from 1, indexes from 0.
 */
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tweens.h"
#include "game/league/view/TournamentBoard.h"

// The board's movements: centring on a row, and the player's row climbing to a new rank while the rows it passes
// and the zones' separators make way.

namespace vintral {

// The y axis points up, so depth is the content's top edge minus the node's: a top of 0 and a node
// top of -340 give 340. Both are measured in the content's space, so scrolling does not alter the
// result, but the layout must be up to date.
float TournamentViewLeaderboardManager::DepthInContent(Node& node) const {
    return ui::RectOf(contentParent).LocalRect().max.y - ui::RectOf(node).BoundsIn(contentParent).max.y;
}

void TournamentViewLeaderboardManager::CenterOnIndex(int index) {
    if (!scrollRect || !pinnedArea || index < 0 || index >= static_cast<int>(_entries.size())) return;
    // The scroll range and the row's depth are read from the layout below, so pending changes have
    // to be applied first.
    ui::RebuildLayout(contentParent);
    if (scrollRect->Range() <= 0) return scrollRect->SetPosition(1);
    Node& row = _entries[index]->node;
    // An inactive row, as the own row is while its copy moves, leaves the scroll where it is.
    if (!row.ActiveSelf()) return;
    // The row's middle goes to the middle of the visible area, as near as the list's ends allow.
    const float middle = DepthInContent(row) + ui::RectOf(row).Size().y / 2;
    const float height = ui::RectOf(pinnedArea).Size().y;
    // In an area 1000 high, a row middle at 1785 asks for offset 1285, cut to 1200 if that is the
    // range; a middle at 300 asks for -200 and gets 0.
    scrollRect->SetOffset(std::clamp(middle - height / 2, 0.0f, scrollRect->Range()));
}

// While `_selfRank` is 0 the index becomes -1, which CenterOnIndex ignores.
Routine TournamentViewLeaderboardManager::CenterAtEndOfFrame() {
    co_await NextStep();
    CenterOnIndex(_selfRank - 1);
    UpdatePinnedOverlays();
}

// Shows the old place for half a second before the climb. `fromRank` decides only where the list
// is centred; the move itself starts from `_selfRank`, which must therefore still hold the old
// rank when the wait ends.
Routine TournamentViewLeaderboardManager::RankUpOpening(int fromRank, int toRank) {
    co_await NextStep();
    CenterOnIndex(fromRank - 1);
    UpdatePinnedOverlays();
    co_await Seconds(0.5f);
    AnimateSelfRankChange(toRank);
}

void TournamentViewLeaderboardManager::AnimateSelfRankChange(int newRank) {
    // A request made during a running change is dropped, not queued, as is one for the present
    // rank or for a rank beyond the rows.
    if (newRank < 1 || _isAnimating || newRank > static_cast<int>(_entries.size()) || newRank == _selfRank) return;
    if (!scrollRect || !pinnedArea || !overlayPrefab) return;
    StartRoutine(RankChange(_selfRank - 1, newRank - 1, newRank));
}

float TournamentViewLeaderboardManager::Spacing() const {
    const Ref<ui::StackLayout> layout = contentParent ? contentParent->Get<ui::StackLayout>() : nullptr;
    return layout ? layout->spacing : 0;
}

Ref<Node> TournamentViewLeaderboardManager::MakeSpacer(const char* name, float height, int siblingIndex) {
    Node& spacer = contentParent->AddChild(name);
    ui::RectOf(spacer).SetSize({_rowWidth, height});
    spacer.Add<ui::LayoutElement>();
    // Minimum and preferred height are set alike with no flexibility, so the layout has no leeway
    // to stretch or squeeze the spacer.
    SetSpacerHeight(&spacer, height);
    spacer.SetSiblingIndex(siblingIndex);
    return &spacer;
}

void TournamentViewLeaderboardManager::SetSpacerHeight(const Ref<Node>& spacer, float height) {
    if (!spacer) return;
    const Ref<ui::LayoutElement> room = spacer->Get<ui::LayoutElement>();
    room->minSize.y = height;
    room->preferredSize.y = height;
    room->flexible = 0;
    ui::MarkLayoutStale(*spacer);
}

void TournamentViewLeaderboardManager::CoverWithMovingCopy(TournamentLeaderboardEntryView& own, float itemHeight,
                                                           int newRank) {
    // The row's bounds are taken while it is still active and just after centring; once hidden it
    // no longer marks the spot the copy must cover.
    const Rect row = ui::RectOf(own.node).BoundsIn(pinnedArea);
    const Rect area = ui::RectOf(pinnedArea).LocalRect();
    _activeRankChangeOverlay = overlayPrefab(*pinnedArea);
    _activeRankChangeOverlay->node.name = "RankChangeOverlay";
    // Anchor and pivot both sit at mid-height, so the anchored y is the distance from the area's
    // middle up to the row's middle. MoveToNewPlace computes its end position in the same measure.
    ui::RectOf(_activeRankChangeOverlay->node)
        .SetAnchors({0, 0.5f}, {1, 0.5f})
        .SetPivot({0.5f, 0.5f})
        .SetSizeDelta({0, itemHeight})
        .SetAnchored({0, row.Center().y - area.Center().y});
    // The copy travels with the old rank on it, but already shows the promotion arrow due at the
    // new one.
    FillAsSelf(*_activeRankChangeOverlay, _selfRank);
    _activeRankChangeOverlay->SetPromotionArrowActive(ArrowFor(newRank));
    _activeRankChangeOverlay->node.SetActive(true);
}

Routine TournamentViewLeaderboardManager::RankChange(int fromIndex, int toIndex, int newRank) {
    _isAnimating = true;
    _suppressPinnedOverlaysDuringAnim = true;
    HidePinnedOverlays();
    const Ref<TournamentLeaderboardEntryView> own = _entries[fromIndex];
    const float itemHeight = ui::RectOf(own->node).Size().y;
    CenterOnIndex(fromIndex);
    UpdatePinnedOverlays();

    CoverWithMovingCopy(*own, itemHeight, newRank);
    // Rows may overlap through a negative spacing. A spacer as high as that overlap adds nothing
    // to the list: with spacing -10, a height of 10 cancels out. With zero or positive spacing the
    // neutral height is 0.
    const float neutral = std::max(0.0f, -Spacing());
    MakeRoomForMove(*own, fromIndex, toIndex, itemHeight, neutral);

    const bool wasEnabled = scrollRect->IsEnabled();
    // Dragging would fight the scroll tween and pull the list away from under the copy, so the
    // list is disabled until the row has landed.
    scrollRect->SetEnabled(false);
    const engine::Sequence move = MoveToNewPlace(fromIndex, toIndex, itemHeight, neutral);
    co_await move;
    if (!own) co_return;

    LandOwnRow(*own, fromIndex, toIndex, newRank);
    scrollRect->SetEnabled(wasEnabled);
    // The row is active again and the separators are in place, so the final centring works from
    // the real layout rather than the predicted one.
    CenterOnIndex(toIndex);
    _isAnimating = false;
    _suppressPinnedOverlaysDuringAnim = false;
    UpdatePinnedOverlays();
}

void TournamentViewLeaderboardManager::MakeRoomForMove(TournamentLeaderboardEntryView& own, int fromIndex, int toIndex,
                                                       float itemHeight, float neutral) {
    // The copy has lifted off the row, which leaves its room to a spacer of its height; a spacer of none waits at the
    // new place, above the row there when climbing and below it when falling.
    const int fromSibling = own.node.SiblingIndex();
    const int toSibling = _entries[toIndex]->node.SiblingIndex() + (toIndex > fromIndex ? 1 : 0);
    own.node.SetActive(false);
    _activeSpacerFrom = MakeSpacer("SpacerFrom", itemHeight, fromSibling);
    // The first spacer has pushed every sibling from `fromSibling` on down by one, so a later
    // target shifts too. Falling from sibling 1 to the row at 4 gives `toSibling` 5 and a final
    // index of 6, just below that row; climbing from 4 to 1 stays at 1.
    _activeSpacerTo = MakeSpacer("SpacerTo", neutral, toSibling + (toSibling > fromSibling ? 1 : 0));
    // Needs the far spacer to exist, since a separator may have to be placed right after it.
    FoldSeparatorsAcross(fromIndex, toIndex);
    ui::RebuildLayout(contentParent);
}

engine::Sequence TournamentViewLeaderboardManager::MoveToNewPlace(int fromIndex, int toIndex, float itemHeight,
                                                                  float neutral) {
    // Where the list ends, centred on the new place, and where the copy then lies over it. The content keeps its
    // height throughout: one spacer gives up what the other takes.
    const float height = ui::RectOf(pinnedArea).Size().y;
    const float depth = DepthInContent(*_activeSpacerTo);
    // In a fall the spacer left behind lies above the new place, and its shrinking lifts
    // everything below by `itemHeight - neutral`. With depth 850, height 170 and neutral 0, the
    // row ends with its top at 680 and its middle at 765.
    const float rowMiddle = depth + (toIndex > fromIndex ? neutral - itemHeight : 0) + itemHeight / 2;
    const float range = scrollRect->Range();
    const float target = range > 0 ? std::clamp(rowMiddle - height / 2, 0.0f, range) : 0;
    // Turns a depth measured downwards into a height above the area's middle. With an area 1000
    // high, a middle at 765 scrolled by 265 gives 0, the centre; a middle at 85 with no scroll
    // gives 415, near the top.
    const float finalY = height / 2 - (rowMiddle - target);

    const Ref<ui::ScrollView> list = scrollRect;
    const Ref<Node> from = _activeSpacerFrom;
    const Ref<Node> to = _activeSpacerTo;
    const float start = list->Offset();
    // The three tweens share duration and ease, which keeps the copy, the scroll and the opening
    // gap in step. They belong to this component, so StopRankChange can end them together.
    return tween::Sequence(this)
        .Append(tween::Float(this, start, target, scrollDuration,
                             [this, list](float offset) {
                                 if (list) list->SetOffset(offset);
                                 UpdatePinnedOverlays();
                             })
                    .Eased(scrollEase))
        .Join(tween::Float(this, 0, 1, scrollDuration,
                           [this, from, to, neutral, itemHeight](float t) {
                               // An ease that overshoots would otherwise produce spacer heights
                               // outside the range between neutral and full.
                               t = std::clamp(t, 0.0f, 1.0f);
                               SetSpacerHeight(to, neutral + t * (itemHeight - neutral));
                               SetSpacerHeight(from, itemHeight + t * (neutral - itemHeight));
                               UnfoldSeparators(t);
                           })
                  .Eased(scrollEase))
        .Join(tween::AnchoredY(_activeRankChangeOverlay->node, finalY, scrollDuration).Eased(scrollEase));
}

void TournamentViewLeaderboardManager::LandOwnRow(TournamentLeaderboardEntryView& own, int fromIndex, int toIndex,
                                                  int newRank) {
    // The row takes the copy's place, and lands with a bounce.
    const int landing = _activeSpacerTo ? _activeSpacerTo->SiblingIndex() : own.node.SiblingIndex();
    // The landing index is read before this call and the spacer is removed after it, so the row
    // takes over exactly the opened room.
    MoveSelfAndFixRanks(fromIndex, toIndex, newRank);
    own.node.SetSiblingIndex(landing);
    own.node.SetActive(true);
    const Vec3 scale = own.node.LocalScale();
    tween::Sequence(this)
        .Append(tween::Scale(own.node, scale * bounceScale, bounceDuration).Eased(Ease::OutQuad))
        .Append(tween::Scale(own.node, scale, bounceDuration).Eased(Ease::OutQuad));

    // Has to come before PlaceSeparators, because it makes the unfolded markers the kept ones, and
    // those are what PlaceSeparators moves.
    RemoveRankChangeParts(true);
    PlaceSeparators();
    RefreshPromotionArrows();
}

/// Ends a running rank change where it is, and what waits to start one: the moving copy and the spacers go, and
/// the list can be dragged again.
void TournamentViewLeaderboardManager::StopRankChange() {
    if (_isAnimating && !_entries.empty()) {
        // `_selfRank` changes only on landing, so during the move it still finds the row that was
        // hidden.
        const Ref<TournamentLeaderboardEntryView> own =
            _entries[std::clamp(_selfRank - 1, 0, static_cast<int>(_entries.size()) - 1)];
        if (own) own->node.SetActive(true);
    }
    StopAllRoutines();
    tween::Kill(this);
    RemoveRankChangeParts(false);
    if (scrollRect) scrollRect->SetEnabled(true);
    _isAnimating = false;
    _suppressPinnedOverlaysDuringAnim = false;
}

// Does nothing when no change is running: the references are empty and there are no folds.
void TournamentViewLeaderboardManager::RemoveRankChangeParts(bool landed) {
    if (_activeRankChangeOverlay) _activeRankChangeOverlay->node.DestroyNow();
    if (_activeSpacerFrom) _activeSpacerFrom->DestroyNow();
    if (_activeSpacerTo) _activeSpacerTo->DestroyNow();
    _activeRankChangeOverlay = {};
    _activeSpacerFrom = {};
    _activeSpacerTo = {};
    // A finished climb keeps the markers that unfolded; a stopped one the markers it began with.
    for (SeparatorFold& fold : _folds) {
        const Ref<ZoneSeparatorView> gone = landed ? fold.leaving : fold.arriving;
        const Ref<ZoneSeparatorView> stays = landed ? fold.arriving : fold.leaving;
        if (gone) gone->node.DestroyNow();
        if (!stays) continue;
        stays->node.SetLocalScale(1);
        ui::RectOf(stays->node).SetHeight(fold.height);
        // With its layout element off, the marker is sized by its own restored height again
        // instead of the folding height.
        stays->node.Get<ui::LayoutElement>()->SetEnabled(false);
        *fold.kept = stays;
    }
    _folds.clear();
}

// Works out the order after the move on a copy of the rows and folds only separators whose
// neighbour above changes. With a separator after rank 3, a climb from 5 to 2 puts the former
// second row at place 3, so the marker moves; a climb from 9 to 5 leaves it alone.
void TournamentViewLeaderboardManager::FoldSeparatorsAcross(int fromIndex, int toIndex) {
    std::vector<Ref<TournamentLeaderboardEntryView>> after = _entries;
    const Ref<TournamentLeaderboardEntryView> own = after[fromIndex];
    after.erase(after.begin() + fromIndex);
    after.insert(after.begin() + std::min(toIndex, static_cast<int>(after.size())), own);
    const auto fold = [&](Ref<ZoneSeparatorView>& separator, int afterRank, const SeparatorTemplate& make) {
        if (!separator || !make || afterRank < 1 || afterRank > static_cast<int>(after.size())) return;
        if (after[afterRank - 1] == _entries[afterRank - 1]) return;
        // The own row lands where the far spacer stands.
        Node& landmark = after[afterRank - 1] == own ? *_activeSpacerTo : after[afterRank - 1]->node;
        const Ref<ZoneSeparatorView> arriving = make(*contentParent);
        arriving->Setup(separator->Type);
        arriving->node.SetSiblingIndex(landmark.SiblingIndex() + 1);
        const float height = ui::RectOf(separator->node).Size().y;
        for (const auto& [marker, room] : {std::pair(separator, height), std::pair(arriving, 0.0f)}) {
            marker->node.Add<ui::LayoutElement>();
            SetSpacerHeight(&marker->node, room);
            marker->node.SetLocalScale({1, room / height, 1});
        }
        // Stores the address of the member holding the marker, so that the surviving one can be
        // written back when the change ends.
        _folds.push_back({&separator, separator, arriving, height});
    };
    fold(_promotionSeparator, _promotionSeparatorAfterRank, promotionZoneSeparatorPrefab);
    fold(_demotionSeparator, _demotionSeparatorAfterRank, demotionZoneSeparatorPrefab);
}

// The two shares add up to 1, so the list's height holds steady: at 0.25 a marker 60 high leaves
// with 45 and arrives with 15.
void TournamentViewLeaderboardManager::UnfoldSeparators(float done) {
    for (const SeparatorFold& fold : _folds) {
        for (const auto& [marker, share] : {std::pair(fold.leaving, 1 - done), std::pair(fold.arriving, done)}) {
            if (!marker) continue;
            SetSpacerHeight(&marker->node, share * fold.height);
            marker->node.SetLocalScale({1, share, 1});
        }
    }
}

// Reorders `_entries` only; LandOwnRow moves the node. Climbing from 5 to 2 takes index 4 out and
// puts it in at 1, and the former ranks 2, 3 and 4 become 3, 4 and 5, each with the reward of its
// new place.
void TournamentViewLeaderboardManager::MoveSelfAndFixRanks(int fromIndex, int toIndex, int newRank) {
    const Ref<TournamentLeaderboardEntryView> own = _entries[fromIndex];
    _entries.erase(_entries.begin() + fromIndex);
    const int at = std::min(toIndex, static_cast<int>(_entries.size()));
    _entries.insert(_entries.begin() + at, own);
    _selfRank = newRank;
    _selfRewardEntry = RewardFor(newRank);
    for (int i = 0; i < static_cast<int>(_entries.size()); ++i) {
        TournamentLeaderboardEntryView& row = *_entries[i];
        // A local copy, so the pointer given to SetData does not point into the row's own cached
        // player.
        const std::optional<BoardPlayer> player = i == at ? _selfBoardPlayer : row.CachedBoardPlayer();
        row.SetData(player ? &*player : nullptr, i + 1, i == at, RewardFor(i + 1));
    }
    ui::RebuildLayout(contentParent);
}

void TournamentViewLeaderboardManager::PlaceSeparators() {
    const int rows = static_cast<int>(_entries.size());
    const auto place = [&](const Ref<ZoneSeparatorView>& separator, int afterRank) {
        if (!separator || afterRank < 1 || afterRank > rows) return;
        const int row = _entries[afterRank - 1]->node.SiblingIndex();
        // Taken out first, the separator leaves a gap that moves the rows after it up by one.
        separator->node.SetSiblingIndex(separator->node.SiblingIndex() < row ? row : row + 1);
    };
    place(_promotionSeparator, _promotionSeparatorAfterRank);
    place(_demotionSeparator, _demotionSeparatorAfterRank);
    ui::RebuildLayout(contentParent);
}

// The arrow depends on the rank and not on the player, so after a reorder it is worked out anew
// for the whole list.
void TournamentViewLeaderboardManager::RefreshPromotionArrows() {
    for (int i = 0; i < static_cast<int>(_entries.size()); ++i) _entries[i]->SetPromotionArrowActive(ArrowFor(i + 1));
}

}  // namespace vintral
