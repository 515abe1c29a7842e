#pragma once

#include <vector>

#include "game/Game.h"
#include "game/kit/InfoPanelAnimator.h"

namespace engine::ui {
class Button;
}

namespace vintral {

/// A full-screen explanation of one kind of league tournament, whose parts come in one after another.
class LeagueInfoPanel : public Component {
public:
    /// `onHide` runs once, when this showing is closed.
    void Open(Action onHide = {});
    void Hide();

    std::vector<kit::InfoPanelAnimator> _animators;
    Ref<ui::Button> closeButton;

protected:
    struct Rule {
        const char* picture;
        std::string words;
    };
    /// A title, a few rows of pictures and words that slide up, and a tap prompt.
    static void Fill(LeagueInfoPanel& self, Node& root, std::string title, const std::vector<Rule>& rules);

private:
    Action OnHide;
    Sequence _entrance;
};

/// The rules of a normal tournament: the tokens of a level.
class LeagueInfoPanelNormal final : public LeagueInfoPanel {
public:
    static Ref<LeagueInfoPanelNormal> Build(Node& parent);
};

/// The rules of an All Stars tournament: the streak multiplier.
class LeagueInfoPanelAllStars final : public LeagueInfoPanel {
public:
    static Ref<LeagueInfoPanelAllStars> Build(Node& parent);
};

}  // namespace vintral
