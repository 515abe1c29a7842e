#pragma once

#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace vintral::RainbowYarnSystem {

class RainbowYarnInfoPanel;

/// Shows the wins towards the rainbow yarn. Closing it for the first time leads on to the info panel.
class RainbowYarnPopup final : public PopUpBase {
public:
    static Ref<RainbowYarnPopup> Build(Node& parent);

    void Open() override;
    void Close() override;

    Event<> OnClosed;
    Ref<RainbowYarnInfoPanel> rainbowYarnInfoPanel;

private:
    /// Both the exit button and Continue.
    void ExitBtnPressed();
    void InfoBtnPressed();

    Ref<ui::Slider> progressBarFillImage;
    Ref<ui::Text> progressBarText;
    Ref<Node> activatedText;
    Ref<Node> countingText;
};

}  // namespace vintral::RainbowYarnSystem
