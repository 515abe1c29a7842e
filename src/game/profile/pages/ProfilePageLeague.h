#pragma once

#include <array>

#include "game/kit/Ui.h"

namespace engine::ui {
class Image;
}

namespace vintral {

class LeagueVisualConfigSO;

/// The league's two blocks of a profile page, the points and the league with its crown, which both pages fill alike.
struct ProfilePageLeague {
    /// 0 the points, 1 the league.
    std::array<Ref<Node>, 2> leagueInfoContainers;
    Ref<ui::Text> curLeaguePointsText;
    Ref<ui::Image> curLeagueIcon;
    Ref<ui::Text> curLeagueNameText;

    void Hide() const;
    /// Shows both, with the points and the league's crown and first word of its name; a block whose parts are
    /// missing stays hidden.
    void Show(const std::string& points, int leagueIndex, const LeagueVisualConfigSO* visualConfig) const;
    /// Both blocks are there.
    bool IsComplete() const { return leagueInfoContainers[0] && leagueInfoContainers[1]; }

    /// Builds the two blocks side by side.
    void Build(Node& parent);
};

}  // namespace vintral
