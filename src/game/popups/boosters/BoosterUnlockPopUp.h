#pragma once

#include "engine/render/paint/Sprite.h"
#include "game/popups/framework/ClipPopUp.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace vintral {

class BaseBooster;

/// What the unlock popup shows for one booster.
struct BoosterUnlockControl {
    /// The level number on which it shows.
    int id = 0;
    std::string header;
    float headerFontSize = 0;
    std::string description;
    float descFontSize = 0;
    Sprite icon;
    std::string videoClip;
    int boosterId = 0;
};

/// Introduces a booster on the level where it unlocks. Claiming it starts its tutorial.
class BoosterUnlockPopUp final : public ClipPopUp {
public:
    static Ref<BoosterUnlockPopUp> Build(Node& parent);

    /// For the start of a level: opens when a booster unlocks on it, the first time that its file is played.
    void Control();
    void ClaimPressed();
    void ExitPressed() { Close(); }

private:
    void SetBoosterUnlockControl();
    const BoosterUnlockControl* GetMechanicControl(int id) const;

    Ref<ui::Button> btn;
    Ref<ui::Image> iconImage;
    Ref<ui::Text> headerText;
    Ref<ui::Text> descriptionText;
    std::vector<BoosterUnlockControl> boosterUnlockControls;
    Ref<BaseBooster> _currentBooster;
};

}  // namespace vintral
