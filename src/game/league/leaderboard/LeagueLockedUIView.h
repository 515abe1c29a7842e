#pragma once

#include "game/Game.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace vintral {

/// The League tab while the league is not open to the player: the level that opens it, or that it is still to come
/// while the league is off.
class LeagueLockedUIView final : public Component {
public:
    static Ref<LeagueLockedUIView> Build(Node& parent);

    void Open();
    void Close();

    Ref<ui::CanvasGroup> canvasGroup;
    Ref<Node> comingSoonObject;
    Ref<ui::Text> unlocksAtText;
};

}  // namespace vintral
