#pragma once

#include "game/Game.h"
#include "game/social/Player.h"

namespace vintral {

class LeagueLeaderboardViewBase;

/// The copy of the player's own row that stays at the edge of the board while the row itself is out of sight.
class LeagueLeaderboardPinnedEntryView final : public Component {
public:
    /// Along the edge of the parent, ui::Top or ui::Bottom, that tall.
    static Ref<LeagueLeaderboardPinnedEntryView> Build(Node& parent, Vec2 edge, float height);

    void Bind(const BoardPlayer& boardPlayer, int rank);
    void BindUnranked(const BoardPlayer& boardPlayer);

    Ref<LeagueLeaderboardViewBase> view;
};

}  // namespace vintral
