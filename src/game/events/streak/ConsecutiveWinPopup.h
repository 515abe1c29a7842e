#pragma once

#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Text;
}

namespace vintral {

class ConsecutiveWinInfoPanel;

/// Introduces the win streak: the needles that one, three and five wins in a row bring. Closing it for the first
/// time leads on to its rules.
class ConsecutiveWinPopup final : public PopUpBase {
public:
    static Ref<ConsecutiveWinPopup> Build(Node& parent);

    void Open() override;
    /// Runs when the rules that follow the first close have been hidden.
    void PrepareFirstUnlockSequence(Action action) { _onSequenceComplete = std::move(action); }

    Ref<ConsecutiveWinInfoPanel> consecutiveWinInfoPanel;

private:
    void ExitBtnPressed();
    void ContinueBtnPressed();
    void InfoBtnPressed();
    void LeadOnToRules();

    /// The wins that each of the three rewards takes, and its needles.
    std::vector<Ref<ui::Text>> tierWinsTexts;
    std::vector<Ref<ui::Text>> tierNeedlesTexts;
    Action _onSequenceComplete;
};

}  // namespace vintral
