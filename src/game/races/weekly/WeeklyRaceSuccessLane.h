#pragma once

#include <optional>
#include <string>

#include "game/Game.h"
#include "game/races/weekly/WeeklyRaceViews.h"

namespace engine::ui {
class Text;
}

namespace vintral {

class AvatarFrameComponent;

/// One participant's card on a weekly race's win-screen panel: face, name, score, the leader's crown and the player's
/// glow. Each race's card writes its own score.
class WeeklyRaceSuccessLane : public Component {
public:
    /// How a card looks, for the player or for a bot.
    struct Look {
        Color cardColor;
        Color nameFontColor = colors::White;
    };

    static constexpr Vec2 Size{186, 270};

    const std::string& ParticipantId() const { return _participantId; }
    void SetLeader(bool isLeader);

    Ref<Node> racerCardImage;
    Ref<AvatarFrameComponent> avatarFrameComponent;
    Ref<ui::Text> usernameText;
    Ref<Node> leaderBadgeRoot;
    Ref<Node> userHighlightRoot;

protected:
    static void Lay(WeeklyRaceSuccessLane& self, Node& node, Ref<ui::Text>& scoreText);
    void InitializeFace(const std::string& participantId, const std::string& displayName,
                        const WeeklyRaceViews::Face& face, const Look& look, bool isUserLane);

    std::string _participantId;
};

}  // namespace vintral
