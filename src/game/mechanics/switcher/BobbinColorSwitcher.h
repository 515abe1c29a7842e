#pragma once

#include "game/Game.h"

namespace vintral {

class BobbinParent;
class ColorSwitcherModel;

/// The marker on one of two bobbins that swap colours at every move. It shows the colour that comes next.
class BobbinColorSwitcher final : public Component {
public:
    static Ref<BobbinColorSwitcher> Build(Node& parent);

    void Initialize(Ref<BobbinParent> currentBobbinParent, Ref<BobbinColorSwitcher> targetBobbinColorSwitcher);
    void SetColor();
    /// For the whole pair.
    void SwitchColor();
    void JumpEffect();
    void Disabled();
    Ref<BobbinParent> GetCurrentBobbinParent() const { return _currentBobbinParent; }
    Ref<BobbinColorSwitcher> GetTargetBobbinColorSwitcher() const { return _targetBobbinColorSwitcher; }

private:
    Ref<ColorSwitcherModel> colorSwitcherModel;
    Ref<BobbinColorSwitcher> _targetBobbinColorSwitcher;
    Ref<BobbinParent> _currentBobbinParent;
};

}  // namespace vintral
