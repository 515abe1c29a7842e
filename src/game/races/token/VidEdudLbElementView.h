#pragma once

#include <optional>
#include <string>

#include "engine/render/paint/Sprite.h"
#include "engine/text/TextStyle.h"
#include "game/Game.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace vintral {

class AvatarFrameComponent;
struct FrameAsset;

/// One participant in the token race's list: card, face, name, tokens, rank and the leader's crown. The run view
/// matches rows to participants by their id.
class VidEdudLbElementView final : public Component {
public:
    static constexpr float Height = 170;

    static Ref<VidEdudLbElementView> Build(Node& parent, float width);

    /// A card picture, a name style or a name colour that is not given leaves the row's own.
    void Initialize(std::string participantId, bool isUser, Sprite cardSprite, Sprite avatarSprite,
                    const FrameAsset* frameAsset, Sprite badgeSprite, const TextStyle* nameMaterial,
                    std::optional<Color> nameColor, const std::string& username, int tokens, int rank, bool isLeader);
    void SetRank(int rank);
    void SetLeader(bool isLeader);
    void SetTokens(int tokens);

    const std::string& ParticipantId() const { return _participantId; }
    bool IsUser() const { return _isUser; }
    int CurrentTokens() const { return _currentTokens; }

    /// Racer Card: the card background, shown when a picture is given.
    Ref<ui::Image> racerCardImage;
    Ref<ui::Text> rankText;
    Ref<Node> leaderBadgeRoot;
    Ref<AvatarFrameComponent> avatarFrameComponent;
    Ref<ui::Text> usernameText;
    Ref<ui::Text> tokenText;

private:
    Ref<Node> _card;
    std::string _participantId;
    bool _isUser = false;
    int _currentTokens = 0;
};

}  // namespace vintral
