#pragma once

#include "game/popups/framework/ClipPopUp.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace vintral {

struct MechanicControl;

/// Introduces an obstacle, once, at the start of the first level that has it.
class NewMechanicPopUp final : public ClipPopUp {
public:
    static Ref<NewMechanicPopUp> Build(Node& parent);

    /// For the start of a level: opens when that level has something new.
    void Control();
    /// Null when no obstacle is new on the level of that id.
    static const MechanicControl* GetMechanicControl(int id);
    /// This level teaches rainbow rows, in place of anything else.
    void SetRainbowFabricTutorialActive() { _isRainbowFabricTutorialActive = true; }

    void Close() override;
    void FakeOpenForLagManager() override;
    void FakeCloseForLagManager() override;

private:
    void SetMechanicControl(int id);
    void OpenRainbowFabricMechanicControl();
    void Introduce(const MechanicControl& control);
    void Fill(const MechanicControl& control);
    void ContinuePressed();
    void ExitPressed() { Close(); }

    Ref<ui::Button> btn;
    Ref<ui::Text> headerText;
    Ref<ui::Text> descriptionText;
    bool _isRainbowFabricTutorialActive = false;
};

}  // namespace vintral
