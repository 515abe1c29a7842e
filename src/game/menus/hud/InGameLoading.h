#pragma once

#include "game/Game.h"

namespace engine::ui {
class CanvasGroup;
}

namespace vintral {

/// The logo over the home scenery while a level is built. It stops every tap on the menu and the HUD.
class InGameLoading final : public Component {
public:
    static Ref<InGameLoading> Build(Node& parent);

    void Open();
    /// Brings the scenery back over a level that is being left.
    void OnlyOpen();
    /// With no fade, and without the tab bar. It stops taps at once, but shows the logo only once the home's buttons
    /// have slid away, so that the two never lie over each other.
    void OpenFast();
    /// The level begins.
    void Close();

private:
    void OnEnable() override;
    void ShowContent();

    Ref<ui::CanvasGroup> canvasGroup;
    Ref<ui::CanvasGroup> _content;
    Ref<Node> _logo;
    Ref<Node> _ball;
    Tween _fade;
    Tween _contentFade;
};

}  // namespace vintral
