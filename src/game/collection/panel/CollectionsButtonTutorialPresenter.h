#pragma once

#include "game/Game.h"

namespace engine::ui {
class Button;
}

namespace vintral {
class ButtonQuestTutorialMask;
}

namespace vintral::CollectionSystem {

/// Points the tutorial mask at the collections tab until the tab is pressed.
class CollectionsButtonTutorialPresenter final : public Component {
public:
    /// Joins the node of the tab's button.
    static Ref<CollectionsButtonTutorialPresenter> Build(Node& tab);

    void ShowTutorialMask();
    void HideTutorialMask();
    Ref<ButtonQuestTutorialMask> ActiveTutorialMask() const { return _activeTutorialMask; }

private:
    void OnButtonClickedOnce() { HideTutorialMask(); }

    Ref<ui::Button> button;
    Ref<Node> target;
    Ref<Node> tutorialMaskParent;
    Ref<ButtonQuestTutorialMask> _activeTutorialMask;
};

}  // namespace vintral::CollectionSystem
