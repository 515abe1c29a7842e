/*
 * Draws the two board tabs and keeps which one is selected in a single flag. A tap goes through
 * Select, which stores the flag, moves the highlight and then raises the change for the board to
 * rebuild.
 */
#include "game/league/leaderboard/LeagueLeaderboardTabGroup.h"

#include "engine/ui/Button.h"
#include "game/kit/Kit.h"

namespace vintral {
namespace {

constexpr Vec2 TabSize{420, 130};

/// A tab's button, and over it the same in the selected colour, which lets taps through.
std::pair<Ref<ui::Button>, Ref<Node>> BuildTab(const kit::Widget& row, const char* name, const char* caption) {
    const kit::Widget box = kit::Box(row, TabSize, name);
    const Ref<ui::Button> button = kit::Button(box, name, caption, kit::Frame.Lighter(0.25f), TabSize);
    const kit::Widget selected = kit::Felt(box, TabSize, kit::Neutral).Named("selected");
    kit::Label(selected, caption, kit::ButtonSize - 12);
    return {button, selected};
}

}  // namespace

Ref<LeagueLeaderboardTabGroup> LeagueLeaderboardTabGroup::Build(Node& parent) {
    const kit::Widget row = kit::Row(parent, 24);
    return AssembleOn<LeagueLeaderboardTabGroup>(row, [&](LeagueLeaderboardTabGroup& self, Node&) {
        std::tie(self.globalButton, self.globalSelected) = BuildTab(row, "globalButton", "Global");
        std::tie(self.localButton, self.localSelected) = BuildTab(row, "localButton", "Local");
        kit::Widget(self.globalButton).OnClick(self, [&self] { self.Select(false); });
        kit::Widget(self.localButton).OnClick(self, [&self] { self.Select(true); });
        self.RefreshHighlights();
    });
}

void LeagueLeaderboardTabGroup::Select(bool showLocal) {
    // A tap on the tab already selected stops here, so listeners don't rebuild the same board.
    if (showLocal == _showLocal) return;
    _showLocal = showLocal;
    RefreshHighlights();
    // Raised last, so a listener that asks ShowsLocal already gets the new value.
    OnTabChanged.Raise(showLocal);
}

void LeagueLeaderboardTabGroup::ResetToGlobal() {
    _showLocal = false;
    RefreshHighlights();
    // Raised even when Global was already selected, because the board view relies on it to rebuild
    // its rows each time it opens.
    OnTabChanged.Raise(false);
}

void LeagueLeaderboardTabGroup::RefreshHighlights() {
    globalSelected->SetActive(!_showLocal);
    localSelected->SetActive(_showLocal);
}

}  // namespace vintral
