#pragma once

#include <memory>
#include <optional>

#include "game/Game.h"
#include "game/social/Player.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace vintral {

class AvatarFrameComponent;
class LeagueVisualConfigSO;

/// What a row of the league-points board shows: the rank or a medal, the player's picture, name and league, and the
/// points. The list's recycled cells and the pinned copy of the player's own row share it.
class LeagueLeaderboardViewBase final : public Component {
public:
    /// Fills its parent. With `tappable` the row opens the player's page itself; an own row is lit.
    static Ref<LeagueLeaderboardViewBase> Build(Node& parent, bool tappable, bool ownRow);

    /// Rank -1 is a player beyond a full board, shown as "1000+".
    void Bind(const BoardPlayer& boardPlayer, int rank, bool isPlayer);
    void BindUnranked(const BoardPlayer& boardPlayer, bool isPlayer) { Bind(boardPlayer, -1, isPlayer); }

    const std::optional<BoardPlayer>& BoundBoardPlayer() const { return _boundBoardPlayer; }
    bool IsPlayer() const { return _isPlayer; }
    /// Opens the bound player's page: the own one, or another's with the board's score as the league points.
    static void OpenProfile(const BoardPlayer& boardPlayer, bool isPlayer);

    Ref<ui::Text> nameText;
    Ref<ui::Image> rowImage;
    Ref<Node> playerRowFrame;
    Ref<Node> rankObject;
    Ref<ui::Image> rankBackgroundImage;
    Ref<ui::Text> rankText;
    Ref<Node> badgeObject;
    Ref<Node> badgeImage;
    Ref<ui::Text> badgeText;
    /// The medals of the first three places.
    Color badgeGold = Color::Hex(0xffc22e);
    Color badgeSilver = Color::Hex(0xaab6c8);
    Color badgeBronze = Color::Hex(0xe8920f);
    Ref<AvatarFrameComponent> avatarFrameComponent;
    /// The player's badge, beside the picture; the name moves aside while it shows.
    Ref<Node> playerBadgeObject;
    Ref<Node> usernameContainer;
    Ref<ui::Image> leagueImage;
    Ref<ui::Text> leagueText;
    Ref<ui::Image> leagueBgImage;
    /// Sized to the league's word.
    Ref<Node> leagueBg;
    Ref<ui::Text> scoreText;
    Ref<ui::Button> profileButton;
    std::shared_ptr<LeagueVisualConfigSO> leagueConfig;

private:
    void OnProfileClicked();

    std::optional<BoardPlayer> _boundBoardPlayer;
    bool _isPlayer = false;
    Vec2 _usernameContainerDefaultPosition;
    Vec2 _usernameContainerDefaultSize;
};

}  // namespace vintral
