#pragma once

#include "game/kit/Ui.h"
#include "game/menus/catalogues/TamselRowViewModel.h"

namespace vintral {

class AvatarFrameComponent;

/// One player as the game's lists show them: picture, name and level.
class TamselRowView final : public Component {
public:
    static Ref<TamselRowView> Build(Node& parent, float width);

    void Set(const TamselRowViewModel& model);

private:
    Ref<AvatarFrameComponent> avatarFrameComponent;
    Ref<ui::Text> usernameText;
    Ref<ui::Text> levelText;
};

}  // namespace vintral
