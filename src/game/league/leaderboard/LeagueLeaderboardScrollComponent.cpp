/*
 * Runs the scrolling board: it copies the records, finds the player among them by social id, and
 * feeds rows to a recycled list on demand. Filling it resets the strips, tweens and buttons at
 * once, but centres on the player a moment later, and until that first centring the late update
 * does nothing. From then on each late update works out whether the list is moving, by hand or by
 * a jump. While it moves, the pinned copies are swapped with the player's row, and the changes
 * between moving and still fade the two jump buttons.
 */
#include "game/league/leaderboard/LeagueLeaderboardScrollComponent.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Tweens.h"
#include "game/kit/Kit.h"
#include "game/league/leaderboard/LeagueLeaderboardCellView.h"
#include "game/league/leaderboard/LeagueLeaderboardPinnedEntryView.h"

namespace vintral {
namespace {

enum Template { OtherRow = 0, PlayerRow = 1 };
constexpr float JumpSeconds = 0.4f;

}  // namespace

Ref<LeagueLeaderboardScrollComponent> LeagueLeaderboardScrollComponent::Build(Node& parent) {
    return Assemble<LeagueLeaderboardScrollComponent>(
        parent, "LeaderboardList", [](LeagueLeaderboardScrollComponent& self, Node& root) {
            self.scroller = kit::RecycledColumn(root, {}, 0);
            self.scroller->templates = {
                {self.cellSize, [](Node& row) { LeagueLeaderboardCellView::Build(row, false); }},
                {self.playerCellSize, [](Node& row) { LeagueLeaderboardCellView::Build(row, true); }}};
            // The row's template depends on the player's index, so that index has to be set before
            // the list is given its count.
            self.scroller->templateOf = [&self](int index) {
                return index == self._playerIndex ? PlayerRow : OtherRow;
            };
            self.scroller->bind = [&self](Node& row, int index) { self.GetCellView(row, index); };

            // Over the rows and inside the list, so that a drag that starts on them scrolls it too.
            Node& view = self.scroller->node;
            self.topPinnedView = LeagueLeaderboardPinnedEntryView::Build(view, ui::Top, self.playerCellSize);
            self.bottomPinnedView = LeagueLeaderboardPinnedEntryView::Build(view, ui::Bottom, self.playerCellSize);

            const auto button = [&](const char* name, float turn, float y,
                                    void (LeagueLeaderboardScrollComponent::*jump)()) {
                return kit::RoundButton(root, name, "arrow_up", kit::Neutral, 120)
                    .Turned(turn)
                    .At(ui::Right, {-20, y})
                    .OnClick(self, jump);
            };
            self.scrollToTopButton = button("scrollToTopButton", 0, 90, &LeagueLeaderboardScrollComponent::ScrollToTop);
            self.scrollToBottomButton =
                button("scrollToBottomButton", 180, -90, &LeagueLeaderboardScrollComponent::ScrollToBottom);
            self.SetButtonsLive(false);
            self.scrollToTopButton->alpha = 0;
            self.scrollToBottomButton->alpha = 0;
        });
}

void LeagueLeaderboardScrollComponent::Build(const std::string& socialId, const std::vector<BoardPlayer>& records,
                                             const std::optional<BoardPlayer>& selfPlayer) {
    topPinnedView->node.SetActive(false);
    bottomPinnedView->node.SetActive(false);
    _isPinned = false;
    // A jump left over from the previous records would go on moving the new rows.
    _jumpTween.Kill();
    _fadeOutTween.Kill();
    _fadeTween.Kill();
    SetButtonsLive(false);
    scrollToTopButton->alpha = 0;
    scrollToBottomButton->alpha = 0;
    if (records.empty()) {
        _centreTween.Kill();
        // The old records and player index are kept, and clearing this flag keeps the late update
        // from pinning or fading over them.
        _isInitialized = false;
        return;
    }

    _records = records;
    _socialId = socialId;
    // An empty id is not searched for, since it would match the first entry that has no id of its
    // own.
    const auto own = socialId.empty() ? _records.end() : std::ranges::find(_records, socialId, &BoardPlayer::socialId);
    _playerFoundInRecords = own != _records.end();
    _playerIndex = _playerFoundInRecords ? static_cast<int>(own - _records.begin()) : -1;
    if (!_playerFoundInRecords) {
        // This also keeps UpdatePinnedViews from touching the unranked strip, which therefore
        // stays up while the list scrolls. With 1000 records and no own entry the strip shows;
        // with 999 it does not.
        _canShowPinnedViews = false;
        // Beyond a full board the player still sees where they stand.
        if (selfPlayer && GetNumberOfCells() >= MaxCount) {
            bottomPinnedView->BindUnranked(*selfPlayer);
            bottomPinnedView->node.SetActive(true);
        }
    } else {
        // A board of one row has nothing to scroll past, so its row is never pinned.
        _canShowPinnedViews = GetNumberOfCells() > 1;
    }

    scroller->SetCount(GetNumberOfCells());
    scroller->JumpTo(0);
    // The list knows its height once the layout has run, which a list built as its page opens has not yet.
    _centreTween.Kill();
    _centreTween = tween::DelayedCall(this, 0, [this] { CentreOnPlayer(); }).Unscaled();
}

void LeagueLeaderboardScrollComponent::CentreOnPlayer() {
    // The count is given again now that the layout has run, before the offset is worked out from
    // the row's position and the list's height.
    scroller->SetCount(GetNumberOfCells());
    ScrollToPlayer(0.5f);
    _isInitialized = true;
}

void LeagueLeaderboardScrollComponent::GetCellView(Node& row, int dataIndex) {
    if (dataIndex < 0 || dataIndex >= GetNumberOfCells()) return;
    row.name = fmt::format("Cell_{0}", dataIndex + 1);
    const Ref<LeagueLeaderboardCellView> cell = row.Get<LeagueLeaderboardCellView>();
    const bool isSelf = dataIndex == _playerIndex;
    // The rank is the index plus one, so the records have to arrive in board order.
    cell->Bind(_records[dataIndex], dataIndex + 1, isSelf);
    // A row that comes back into sight under its pinned copy stays hidden.
    if (isSelf) cell->SetVisible(!_isPinned);
}

void LeagueLeaderboardScrollComponent::ScrollToPlayer(float offset) {
    if (_playerIndex < 0) return;
    ui::ScrollView& view = *scroller->node.Get<ui::ScrollView>();
    const float height = ui::RectOf(scroller->node).Size().y;
    // Lines up the same fraction of the row and of the visible height. With a row at 3000, 180
    // tall, in a list 1200 high, 0.5 gives 3000 + 90 - 600 = 2490, which puts the row's middle at
    // the list's middle.
    const float target = scroller->RowPosition(_playerIndex) + playerCellSize * offset - height * offset;
    view.StopMovement();
    // Near the ends the row can't be centred: the first row would give 0 + 90 - 600 = -510, which
    // becomes 0.
    view.SetOffset(std::clamp(target, 0.0f, view.Range()));
}

void LeagueLeaderboardScrollComponent::ScrollToTop() {
    JumpTo(0);
}

void LeagueLeaderboardScrollComponent::ScrollToBottom() {
    JumpTo(scroller->node.Get<ui::ScrollView>()->Range());
}

void LeagueLeaderboardScrollComponent::JumpTo(float offset) {
    if (GetNumberOfCells() == 0) return;
    const Ref<ui::ScrollView> view = scroller->node.Get<ui::ScrollView>();
    // Movement left from a drag would work against the tween, which sets the offset itself.
    view->StopMovement();
    _jumpTween.Kill();
    _jumpTween = tween::Float(this, view->Offset(), offset, JumpSeconds, [view](float at) {
                     if (view) view->SetOffset(at);
                 }).Eased(Ease::InOutQuad);
}

void LeagueLeaderboardScrollComponent::OnLateUpdate() {
    if (!_isInitialized) return;
    // A finger on the list takes it over from a jump.
    if (_jumpTween && scroller->IsMoving()) _jumpTween.Kill();
    // A jump counts as movement too, so the strips and buttons follow it just as they follow a
    // drag.
    const bool moving = scroller->IsMoving() || _jumpTween;
    if (moving) {
        UpdatePinnedViews();
        if (!_wasScrolling) OnScrollStart();
    } else if (_wasScrolling) {
        OnScrollStop();
    }
    _wasScrolling = moving;
}

void LeagueLeaderboardScrollComponent::UpdatePinnedViews() {
    if (!_canShowPinnedViews) return;
    const ui::ScrollView& view = *scroller->node.Get<ui::ScrollView>();
    const float top = scroller->RowPosition(_playerIndex);
    const float shown = view.Offset();
    const float height = ui::RectOf(scroller->node).Size().y;
    const BoardPlayer& player = _records[_playerIndex];
    // A row counts as out of sight as soon as part of it passes an edge. With zero offsets, a list
    // 1200 high scrolled to 3000 pins a row at 2990 to the top. A row at 4030 ends at 4210, beyond
    // 4200, and is pinned to the bottom.
    if (top < shown + pinnedTopOffset) {
        topPinnedView->node.SetActive(true);
        bottomPinnedView->node.SetActive(false);
        topPinnedView->Bind(player, _playerIndex + 1);
        return SetPlayerCellVisible(false);
    }
    topPinnedView->node.SetActive(false);
    if (top + playerCellSize > shown + height - pinnedBottomOffset) {
        bottomPinnedView->node.SetActive(true);
        bottomPinnedView->Bind(player, _playerIndex + 1);
        return SetPlayerCellVisible(false);
    }
    bottomPinnedView->node.SetActive(false);
    SetPlayerCellVisible(true);
}

void LeagueLeaderboardScrollComponent::SetPlayerCellVisible(bool visible) {
    // Kept even when the row has no node at the moment, because GetCellView reads it when the row
    // scrolls back in and is bound again.
    _isPinned = !visible;
    if (const Ref<Node> row = scroller->ShownRow(_playerIndex))
        row->Get<LeagueLeaderboardCellView>()->SetVisible(visible);
}

void LeagueLeaderboardScrollComponent::OnScrollStart() {
    // Scrolling again within the delay cancels the pending fade, so the buttons don't vanish in
    // the middle of a drag.
    _fadeOutTween.Kill();
    FadeButtons(1, buttonFadeInDuration);
}

void LeagueLeaderboardScrollComponent::OnScrollStop() {
    _fadeOutTween.Kill();
    _fadeOutTween =
        tween::DelayedCall(this, buttonFadeOutDelay, [this] { FadeButtons(0, buttonFadeOutDuration); }).Unscaled();
}

void LeagueLeaderboardScrollComponent::FadeButtons(float alpha, float seconds) {
    // The buttons take taps from the start of a fade-in, but lose them only once a fade-out has
    // finished.
    if (alpha > 0) SetButtonsLive(true);
    _fadeTween.Kill();
    // _fadeTween holds the top button's fade alone, so the bottom button's is killed through its
    // target.
    tween::Kill(scrollToBottomButton.Get());
    tween::Fade(scrollToBottomButton, alpha, seconds);
    // Both fades last equally long, so the completion of this one settles the state of both
    // buttons.
    _fadeTween = tween::Fade(scrollToTopButton, alpha, seconds).OwnedBy(this).OnComplete([this, alpha] {
        SetButtonsLive(alpha > 0);
    });
}

void LeagueLeaderboardScrollComponent::SetButtonsLive(bool live) {
    for (const Ref<ui::CanvasGroup>& group : {scrollToTopButton, scrollToBottomButton}) {
        group->interactable = live;
        group->blocksInput = live;
    }
}

}  // namespace vintral
