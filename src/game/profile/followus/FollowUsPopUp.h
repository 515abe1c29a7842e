#pragma once

#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Text;
}

namespace vintral {

/// Invites the player to follow the game's pages, with a coin reward for each. It is made for one showing.
class FollowUsPopUp final : public PopUpBase {
public:
    static Ref<FollowUsPopUp> Build(Node& parent);

    /// And then it goes.
    void Close() override;

private:
    void OnStart() override;

    Ref<ui::Text> descriptionText;
    Ref<ui::Text> amountText;
};

}  // namespace vintral
