#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/social/Player.h"

namespace engine::ui {
class CanvasGroup;
class RecycledList;
}  // namespace engine::ui

namespace vintral {

class LeagueLeaderboardCellView;
class LeagueLeaderboardPinnedEntryView;

/// The league-points board as a recycled list: a row for every entry, a taller one for the player, centred when the
/// list is built and pinned to the edge while it is scrolled out of sight; a player beyond a full board gets an
/// unranked row at the bottom. Two scroll buttons show while the list moves.
class LeagueLeaderboardScrollComponent final : public Component {
public:
    /// The size of a full board.
    static constexpr int MaxCount = 1000;

    /// Fills the parent.
    static Ref<LeagueLeaderboardScrollComponent> Build(Node& parent);

    /// An empty list leaves the rows as they were.
    void Build(const std::string& socialId, const std::vector<BoardPlayer>& records,
               const std::optional<BoardPlayer>& selfPlayer);
    void ScrollToTop();
    void ScrollToBottom();
    /// At once; 0.5 centres the row.
    void ScrollToPlayer(float offset);

    // What the list asks for.
    int GetNumberOfCells() const { return static_cast<int>(_records.size()); }
    float GetCellViewSize(int dataIndex) const { return dataIndex == _playerIndex ? playerCellSize : cellSize; }
    void GetCellView(Node& row, int dataIndex);

    int PlayerIndex() const { return _playerIndex; }

    Ref<ui::RecycledList> scroller;
    float cellSize = 150;
    float playerCellSize = 180;
    Ref<LeagueLeaderboardPinnedEntryView> topPinnedView;
    Ref<LeagueLeaderboardPinnedEntryView> bottomPinnedView;
    float pinnedTopOffset = 0;
    float pinnedBottomOffset = 0;
    Ref<ui::CanvasGroup> scrollToTopButton;
    Ref<ui::CanvasGroup> scrollToBottomButton;
    float buttonFadeInDuration = 0.2f;
    float buttonFadeOutDuration = 0.4f;
    float buttonFadeOutDelay = 1;

private:
    void OnLateUpdate() override;
    void CentreOnPlayer();
    /// Eased, to that distance from the top.
    void JumpTo(float offset);
    void UpdatePinnedViews();
    void SetPlayerCellVisible(bool visible);
    void OnScrollStart();
    void OnScrollStop();
    void FadeButtons(float alpha, float seconds);
    void SetButtonsLive(bool live);

    std::vector<BoardPlayer> _records;
    std::string _socialId;
    int _playerIndex = -1;
    bool _canShowPinnedViews = false;
    bool _playerFoundInRecords = false;
    /// A pinned copy stands in for the player's row.
    bool _isPinned = false;
    bool _wasScrolling = false;
    Tween _fadeOutTween;
    Tween _fadeTween;
    Tween _centreTween;
    Tween _jumpTween;
    bool _isInitialized = false;
};

}  // namespace vintral
