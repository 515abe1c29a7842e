#pragma once

#include <vector>

#include "game/Game.h"
#include "game/kit/InfoPanelAnimator.h"
#include "game/kit/Widget.h"

namespace engine::ui {
class Button;
}

namespace vintral {

/// A race's rules: its name and a few rows of pictures and words that pop in one after another, closed by a tap.
class RaceInfoPanel final : public Component {
public:
    struct Rule {
        kit::Picture picture;
        std::string words;
        Color color;
    };

    /// What the player feels and hears as the rules come and go, which each race has its own of.
    struct Feel {
        /// As each part lands.
        Action partLanded;
        /// Once the panel has gone; nothing when empty.
        Action hidden;
    };

    static Ref<RaceInfoPanel> Build(Node& parent, std::string title, const std::vector<Rule>& rules, Feel feel);

    void Open(Action onHide = {});

    std::vector<kit::InfoPanelAnimator> animators;
    Ref<ui::Button> closeButton;

private:
    void Hide();

    Action OnHide;
    Feel _feel;
    Sequence _entrance;
};

}  // namespace vintral
