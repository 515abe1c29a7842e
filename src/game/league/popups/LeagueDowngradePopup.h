#pragma once

#include <memory>

#include "game/Game.h"
#include "game/league/records/LeagueVisualConfig.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace vintral {

/// Tells the player that a result moved them down the ladder: the old league's glowing crown, a red arrow and the new
/// league's crown. A screen of its own: it takes no share in the popups' count or their black screen.
class LeagueDowngradePopup final : public Component {
public:
    static Ref<LeagueDowngradePopup> Build(Node& parent, std::shared_ptr<LeagueVisualConfigSO> themes);

    /// Opens even without a manager, naming the league by its number then.
    void Open(int previousLeagueIndex, int newLeagueIndex);
    void Close();
    void OnContinueBtnPressed() { Close(); }
    bool IsOpen() const { return _isOpen; }

    Event<> OnOpened;
    Event<> OnClosed;

    // Main
    Ref<ui::CanvasGroup> mainRibbonGroup;
    Ref<ui::CanvasGroup> mainTextGroup;
    Ref<ui::Text> mainText;
    Ref<Node> mainRibbon;
    // Crowns
    Ref<ui::CanvasGroup> previousCrownGroup;
    Ref<Node> previousCrown;
    Ref<ui::Image> previousCrownImage;
    Ref<ui::CanvasGroup> newCrownGroup;
    Ref<Node> newCrown;
    Ref<ui::Image> newCrownImage;
    Ref<ui::CanvasGroup> redArrowGroup;
    Ref<Node> redArrow;
    // Footer
    Ref<ui::CanvasGroup> footerTextGroup;
    Ref<ui::CanvasGroup> tapToContinueGroup;
    Ref<ui::Button> tapToContinueButton;
    // Config
    std::shared_ptr<LeagueVisualConfigSO> visualConfig;
    LeagueDowngradeAnimationConfig animationConfig;

private:
    void OnDestroy() override { _entrance.Kill(); }
    /// Brings the parts in one after another, from where the layout puts them.
    void PlayEntrance();

    bool _isOpen = false;
    Sequence _entrance;
};

}  // namespace vintral
