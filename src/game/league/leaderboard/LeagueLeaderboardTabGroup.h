#pragma once

#include "game/Game.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace vintral {

/// The Global and Local tabs of the league-points board.
class LeagueLeaderboardTabGroup final : public Component {
public:
    static Ref<LeagueLeaderboardTabGroup> Build(Node& parent);

    /// Raised only on a change.
    Event<bool> OnTabChanged;

    void Select(bool showLocal);
    /// Selects Global and raises the change whatever was selected.
    void ResetToGlobal();
    bool ShowsLocal() const { return _showLocal; }

    Ref<ui::Button> globalButton;
    Ref<ui::Button> localButton;
    Ref<Node> globalSelected;
    Ref<Node> localSelected;

private:
    void RefreshHighlights();

    bool _showLocal = false;
};

}  // namespace vintral
