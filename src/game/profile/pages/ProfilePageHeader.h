#pragma once

#include "game/kit/Widget.h"

namespace engine::ui {
class Text;
}

namespace vintral {

class AvatarFrameComponent;

/// What both profile pages show at their top: the picture, the name, the level and the team.
struct ProfilePageHeader {
    Ref<AvatarFrameComponent> avatarFrameComponent;
    Ref<engine::ui::Text> usernameText;
    Ref<engine::ui::Text> levelText;
    Ref<engine::ui::Text> teamNameText;

    /// Returns the felt, for a page to add to.
    kit::Widget Build(Node& parent);
};

}  // namespace vintral
