#pragma once

#include <string>
#include <vector>

#include "game/Game.h"
#include "game/social/Player.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace vintral {

class AvatarFrameComponent;

/// The three leading players of the board, on their steps.
class LeagueLeaderboardTopPlayersComponent final : public Component {
public:
    struct PlayerSlot {
        Ref<ui::Text> username;
        Ref<AvatarFrameComponent> avatarFrameComponent;
    };

    /// The slots hang from the parent's middle; the buttons over them go to `buttons`, first place first.
    static Ref<LeagueLeaderboardTopPlayersComponent> Build(Node& parent, std::vector<Ref<ui::Button>>& buttons);

    void Build(const std::string& socialId, const std::vector<BoardPlayer>& records);

    std::vector<PlayerSlot> players;
};

}  // namespace vintral
