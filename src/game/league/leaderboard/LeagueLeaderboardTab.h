#pragma once

#include "game/Game.h"

namespace vintral {

class BottomMenu;
class LeagueLeaderboardView;

/// Puts the league-points board behind the League tab of each scene's tab bar. It lives beside the leaderboard's
/// manager and outlives the scenes: the bar builds its pages before the league is installed, so the page can only be
/// built by a join made in an earlier scene.
class LeagueLeaderboardTab final : public Component {
public:
    /// For the scene whose bar was built before this tab joined it.
    void BuildPage(BottomMenu& tabs, Node& pages);

private:
    void OnCreate() override;

    Ref<LeagueLeaderboardView> _view;
};

}  // namespace vintral
