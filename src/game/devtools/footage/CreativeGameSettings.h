#pragma once

#include "game/devtools/footage/CreativeControl.h"

namespace engine::ui {
class Button;
class TextField;
class Toggle;
}  // namespace engine::ui

namespace vintral {

class FingerPointer;
class KnotHandlersParent;
class Slot;

/// The footage panel of the game itself: the level, its speed, the fabrics' depth, the slots, what the screen shows,
/// coins and boosters.
class CreativeGameSettings final : public Component {
public:
    using ScrollControl = CreativeControl;

    static Ref<CreativeGameSettings> Build(NodeArg parent);

    void StartControl();
    void SetLevel();
    void IncreaseCoin();
    void DecreaseCoin();
    void AddBoosters();
    void ResetGameSettings();
    void ClearPrefs();
    void DisableUI();
    void EnableUI();
    void TriggerBobbinsUpEffect();
    void SlotsCountChange();
    void GlassChange(bool isOn);
    void FingerChange(bool isOn);
    void ShowPercentagesChange(bool isOn);
    void BobbinAnimationChange(bool isOn);
    void XEffectChange(bool isOn);

    Ref<ui::TextField> levelNumberInputField;
    Ref<ui::Button> setLevelBtn;
    /// 0 game speed, 1 knots position.
    std::vector<ScrollControl> scrollControls;
    std::vector<Ref<Node>> uiObjects;
    /// One switch for each slot of the row, and that slot, in the same order.
    std::vector<Ref<ui::Toggle>> toggles;
    std::vector<Ref<Slot>> slots;
    Ref<ui::Toggle> glassToggle;
    Ref<ui::Toggle> showPercentagesToogle;
    Ref<ui::Toggle> fingerToogle;
    Ref<ui::Toggle> bobbinIdleAnimation;
    Ref<ui::Toggle> openXEffect;
    Ref<ui::Button> increaseCoinBtn;
    Ref<ui::Button> decreaseCoinBtn;
    Ref<ui::Button> addBoostersBtn;
    Ref<ui::Button> resetBtn;
    Ref<ui::Button> clearPrefsBtn;
    Ref<ui::Button> disableUiBtn;
    Ref<ui::Button> enableUiBtn;
    Ref<ui::Button> bobbinsUpBtn;
    /// The hand for recordings, which the footage build has in place of the cursor.
    Ref<FingerPointer> fingerObject;
    Ref<KnotHandlersParent> knotHandlersParent;
    float initialKnotHandlerZValue = 0;
    /// Set once a rope has started in this build: the fabrics' depth is left alone from then on.
    bool notKnotsPositionControl = false;

private:
    void OnStart() override;
    void StartKnotsPositionControl();
    void ApplySlotsCount();
    void SetFingerShown(bool isShown);

    /// While the panel sets the slot switches itself.
    bool notSlotChange = false;
};

}  // namespace vintral
