#pragma once

#include <optional>
#include <string>

#include "game/Game.h"
#include "game/social/Player.h"

namespace engine::ui {
class Button;
class CanvasGroup;
}  // namespace engine::ui

namespace vintral {

class LeagueLeaderboardViewBase;

/// A recycled row of the league-points board. A tap opens the player's page.
class LeagueLeaderboardCellView final : public Component {
public:
    /// Fills a row node of the list: the player's own, or another's.
    static Ref<LeagueLeaderboardCellView> Build(Node& row, bool ownRow);

    void Bind(const BoardPlayer& boardPlayer, int rank, bool isSelf);
    /// Hidden, it keeps its place and takes no taps.
    void SetVisible(bool visible);

    Ref<LeagueLeaderboardViewBase> view;
    Ref<ui::CanvasGroup> canvasGroup;
    Ref<ui::Button> profileButton;

private:
    void OnProfileClicked();

    std::optional<BoardPlayer> _boundBoardPlayer;
    std::string _boundSocialId;
    bool _isSelf = false;
};

}  // namespace vintral
